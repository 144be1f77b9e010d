#pragma once
// Fixed texts that the repositories over the mapping library and the map domain share.

#include <string>

namespace MapDomainModel {

// Name of the default coordinate system of a new map, spelt as existing files carry it.
extern const std::string kDefaultCoordSysName;
extern const std::string kDefaultCoordSysKey;
// The transformation from WGS 84 to itself, in the transformation library's script format.
extern const std::string kIdentityTransformScript;
// A new map's default layers are named this prefix and the layer number.
extern const std::string kDefaultLayerNamePrefix;

// Names of the survey metadata parameters (text values of the map's Params).
const char* OrganizationParamName();
const char* DivisionParamName();
const char* OperatorParamName();
const char* ReceiverNameParamName();
const char* ReceiverCodeParamName();
const char* SystemIdParamName();

}  // namespace MapDomainModel
