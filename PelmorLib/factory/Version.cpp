/*
 * Returns the version text from static storage; callers must not free it.
 */
#include "PelmorLib/Version.h"

extern "C" const char* GetVersionString() {
  static const char kVersion[] = "1.8.0.3";
  return kVersion;
}
