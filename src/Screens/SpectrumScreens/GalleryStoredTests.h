#pragma once
// Made-up stored spectrum tests for the screen gallery: two tests of the current map, the first
// with a measurement for each antenna and IBIR combination. Stored once per map store, until
// removed again.

#include "Utils/Text/GuidConversion.h"

namespace SpectrumScreens {

// The first test's id; a zero id when the map store is not there or refused the tests.
GUID StoreGalleryTests();

// Deletes the tests StoreGalleryTests stored (a test the map held before stays). They are dated
// on the gallery's board day, so left in the map they put a mark on that day in the calendar
// and other screens drawn later would list them as the user's.
void RemoveGalleryTests();

}  // namespace SpectrumScreens
