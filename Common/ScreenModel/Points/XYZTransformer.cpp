/*
 * Ties the shared earth-centred converter to one source system, described from its id or given
 * directly, and passes on the fixed WGS-84 earth-centred script and the system built from it.
 */
#include "ScreenModel/Points/XYZTransformer.h"

#include "Coordinates/Systems/EcefSystem.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"

namespace TransformationHelper {

XYZTransformer::XYZTransformer(const GUID& coordinateSystemId)
    : converter_(_MapAnticorruptionLayer_::CreateCoordSysDescription(coordinateSystemId)) {}

XYZTransformer::XYZTransformer(const CoordinateSystem& source) : converter_(source) {}

const wchar_t* XYZTransformer::EcefScript() { return CS::Wgs84EcefScript(); }

CoordinateSystem XYZTransformer::MakeEcefSystem() { return CS::MakeWgs84EcefSystem(CS::Wgs84EcefSystemId); }

}  // namespace TransformationHelper
