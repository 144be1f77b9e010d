#pragma once
// Made-up stored spectrum tests for the screen gallery: two tests of the current map, the first
// with a measurement for each antenna and IBIR combination. Stored once per map store.

#include "Utils/Text/GuidConversion.h"

namespace SpectrumScreens {

// The first test's id; a zero id when the map store is not there or refused the tests.
GUID StoreGalleryTests();

}  // namespace SpectrumScreens
