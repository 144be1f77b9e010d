/*
 * Defines the two WGS-84 ids and forwards each id conversion to the shared GUID and uuid helpers,
 * so callers need not deal with byte order.
 */
#include "ScreenModel/Ids/ObjectIds.h"

#include "Coordinates/Systems/CoordinateSystem.h"
#include "Coordinates/Systems/EcefSystem.h"
#include "Core/Maps/MapHelpers.h"
#include "MapAccess/IdentifierForms.h"
#include "Utils/Text/GuidConversion.h"

namespace SCREEN_MODEL {
namespace Ids {

const GUID kWgs84Geodetic = CS::Wgs84SystemId;
const GUID kWgs84Ecef = CS::Wgs84EcefSystemId;

boost::uuids::uuid ToStorageOrder(const GUID& id) { return _MapAnticorruptionLayer_::ToUuid(id); }
GUID FromStorageOrder(const boost::uuids::uuid& id) { return _MapAnticorruptionLayer_::ToGuid(id); }
std::wstring BracedText(const boost::uuids::uuid& id) { return UuidToWString(id); }
GUID GuidOfText(const std::wstring& text) { return Util::StringToGuid(text); }
// Also true for what GuidOfText returns when the text is no GUID.
bool IsNil(const GUID& id) { return id == GUID{}; }

}  // namespace Ids
}  // namespace SCREEN_MODEL
