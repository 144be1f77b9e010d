/*
 * Defines the shared texts in two forms. The string constants are objects built during start-up,
 * so initialisers of globals in other source files must not rely on them; the parameter names are
 * functions returning literals, which are valid at any time and are not freed by the caller.
 */
#include "MapDatabase/Repositories/MapDomainConstants.h"

namespace MapDomainModel {

const std::string kDefaultCoordSysName = "WSG84";
const std::string kDefaultCoordSysKey = "CSG_WGS_84";
// Repeats the text of kDefaultCoordSysKey as source and target identifier, so a change of the key
// has to be made here too.
const std::string kIdentityTransformScript =
    "<TRANSFORM_LIST SOURCE_COORDINATE_SYSTEM_NAME = \"WGS 84\" SOURCE_COORDINATE_SYSTEM_ID   = \"CSG_WGS_84\" "
    "SOURCE_COORDINATE_SYSTEM_ZN   = \"\" SOURCE_VERTICAL_SYSTEM_ID     = \"\" SOURCE_VERTICAL_SYSTEM_ZN     = "
    "\"\" TARGET_COORDINATE_SYSTEM_NAME = \"WGS 84\" TARGET_COORDINATE_SYSTEM_ID   = \"CSG_WGS_84\" "
    "TARGET_COORDINATE_SYSTEM_ZN   = \"\" TARGET_VERTICAL_SYSTEM_ID     = \"\" TARGET_VERTICAL_SYSTEM_ZN     = "
    "\"\" LANGUAGE_ID                   = \"en-US\"><TRANSFORM NAME     = \"Identical Transformation\" "
    "selected = \"true\"><MDL_IDENTICAL /></TRANSFORM></TRANSFORM_LIST>";
const std::string kDefaultLayerNamePrefix = "Layer ";

const char* OrganizationParamName() { return "Organization"; }
const char* DivisionParamName() { return "Division"; }
const char* OperatorParamName() { return "Operator"; }
const char* ReceiverNameParamName() { return "ReceiverName"; }
const char* ReceiverCodeParamName() { return "ReceiverCode"; }
const char* SystemIdParamName() { return "SystemID"; }

}  // namespace MapDomainModel
