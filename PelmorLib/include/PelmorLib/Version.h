#pragma once

#include "PelmorLib/Export.h"

extern "C" {
// The library's version text, "1.8.0.3"; static storage, never released.
PELMORLIB_API const char* GetVersionString();
}
