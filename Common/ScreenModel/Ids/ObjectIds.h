#pragma once
// Identities as the point models pass them. Callers hand object ids as GUIDs (Windows field
// layout); the map database keeps uuids (text order), which differ in the byte order of the first
// three fields; an interface that takes a GUID gets a uuid through its braced text. The two
// built-in WGS-84 systems have fixed ids, given here as GUIDs whose 16 bytes are the stored bytes.

#include <string>

#include <boost/uuid/uuid.hpp>

#include "Utils/Text/Guid.h"

namespace SCREEN_MODEL {
namespace Ids {

// Bytes 09 cd 61 9c 40 7b 4e 0e b0 2e 19 5f c3 3c 80 3d.
extern const GUID kWgs84Geodetic;
// Bytes f1 84 31 ec 7f bc 4b 05 8e 7d d5 4c 54 a0 7a ed.
extern const GUID kWgs84Ecef;

// The uuid whose text equals the GUID's text, and back.
boost::uuids::uuid ToStorageOrder(const GUID& id);
GUID FromStorageOrder(const boost::uuids::uuid& id);
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper-case: the form of ids in keys and setting texts.
std::wstring BracedText(const boost::uuids::uuid& id);
// The GUID of a braced or plain text; the all-zero GUID for anything else.
GUID GuidOfText(const std::wstring& text);
bool IsNil(const GUID& id);

}  // namespace Ids
}  // namespace SCREEN_MODEL
