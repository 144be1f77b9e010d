#pragma once

#include <memory>

#include "PelmorLib/Export.h"
#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

class PelmorFactoryExtension;

// The library's front. The static face turns a transformation script into a transformation and
// frees what the library hands out; it needs no factory instance and no database. An instance
// is bound to one coordinate-system catalogue file and answers the list operations from it.
class PELMORLIB_API PelmorFactory {
 public:
  // Opens the catalogue for reading and writing; a missing file is created, empty. A path that
  // cannot be opened, or a file that is no catalogue, still gives a factory: its lists then hold
  // no transformation and no geoid.
  explicit PelmorFactory(const char* utf8DatabasePath);
  // The wide path is handed to SQLite as UTF-16; one that holds a surrogate or a value above
  // U+10FFFF opens nothing.
  explicit PelmorFactory(const wchar_t* databasePath);
  // Copies share the catalogue connection (it is closed once, with the last copy); a factory and
  // its copies are used by one thread at a time.
  PelmorFactory(const PelmorFactory& other);
  PelmorFactory& operator=(const PelmorFactory& other);
  virtual ~PelmorFactory();

  // The TRANSFORM_LIST document of the transformations from the source pair to the target pair
  // (fields: source system ID and zone, source vertical system ID and zone, source geoid
  // TransformationID, the same five of the target, language ID). Null when the list could not be
  // built or converted. Release the text with freeString. No argument may be null.
  char* fetchTransListUtf8(const char* sourceSystemId, const char* sourceSystemZn,
                           const char* sourceVerticalSystemId, const char* sourceVerticalSystemZn,
                           const char* sourceGeoidId, const char* targetSystemId, const char* targetSystemZn,
                           const char* targetVerticalSystemId, const char* targetVerticalSystemZn,
                           const char* targetGeoidId, const char* languageId);
  wchar_t* fetchTransList(const wchar_t* sourceSystemId, const wchar_t* sourceSystemZn,
                          const wchar_t* sourceVerticalSystemId, const wchar_t* sourceVerticalSystemZn,
                          const wchar_t* sourceGeoidId, const wchar_t* targetSystemId,
                          const wchar_t* targetSystemZn, const wchar_t* targetVerticalSystemId,
                          const wchar_t* targetVerticalSystemZn, const wchar_t* targetGeoidId,
                          const wchar_t* languageId);

  // The GEOID_LIST document of the stored geoids (all of them for an empty vertical system ID).
  // Null when it could not be built or converted. Release with freeString.
  char* fetchGeoidsUtf8(const char* verticalSystemId, const char* verticalSystemZn, const char* languageId);
  wchar_t* fetchGeoids(const wchar_t* verticalSystemId, const wchar_t* verticalSystemZn,
                       const wchar_t* languageId);

  // Builds the first selected TRANSFORM of a script's TRANSFORM_LIST as a PelmorJointAdapter with
  // reference count 0, owned by the caller; null when the script is null, not well formed before
  // the end of that TRANSFORM, has no selected TRANSFORM, names a model the library cannot build,
  // or a model failed while it was built. Nothing is thrown.
  static PelmorBase* create(const wchar_t* script);
  static PelmorBase* createUtf8(const char* script);

  // Deletes a transformation at once, whatever its reference count: the way of freeing for a
  // caller that does not count references (one that does uses AddRef and Release, never both
  // ways on one object). Null does nothing.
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

 private:
  std::shared_ptr<PelmorFactoryExtension> extension;
};

}  // namespace SpacialReferencing
