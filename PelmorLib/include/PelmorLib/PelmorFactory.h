#pragma once

#include "PelmorLib/Export.h"
#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// The library's front. The static face turns a transformation script into a transformation and
// frees what the library hands out; it needs no factory instance and no database.
class PELMORLIB_API PelmorFactory {
 public:
  // Builds the first selected TRANSFORM of a script's TRANSFORM_LIST as a PelmorJointAdapter with
  // reference count 0, owned by the caller; null when the script is null, not well formed before
  // the end of that TRANSFORM, has no selected TRANSFORM, names a model the library cannot build,
  // or a model failed while it was built. Nothing is thrown.
  static PelmorBase* create(const wchar_t* script);
  static PelmorBase* createUtf8(const char* script);

  // Deletes a transformation that no holder keeps (reference count 0 or below). A transformation
  // whose count is above 0 is left to its holders' Release, so the two ways of freeing can never
  // free one object twice. Null does nothing.
  static void destroy(PelmorBase* transformation);

  // Makes the process-wide cache of mapped grid files forget its entries (call it at shutdown,
  // after the transformations are released). Transformations still alive keep their mappings
  // until they are destroyed; later ones map their files afresh.
  static void ClearMapFileList();

  // Releases any text the library returned (C heap). Null does nothing.
  static void freeString(void* text);
  // New C-heap copies, or null (see TextConversion.h).
  static wchar_t* utf8ToUnicode(const char* text);
  static char* unicodeToUtf8(const wchar_t* text);
};

}  // namespace SpacialReferencing
