#pragma once
// Fixed texts that the repositories over the mapping library and the map domain share.

#include <cstdint>
#include <string>

namespace MapDomainModel {

// Name of the default coordinate system of a new map, spelt as existing files carry it.
extern const std::string kDefaultCoordSysName;
extern const std::string kDefaultCoordSysKey;
// The transformation from WGS 84 to itself, in the transformation library's script format.
extern const std::string kIdentityTransformScript;
// A new map's default layers are named this prefix and the layer number.
extern const std::string kDefaultLayerNamePrefix;
// Their style's colour: opaque red (opacity in the top byte, then red, green, blue).
constexpr std::uint32_t kNewMapLayerColour = 0xFFFF0000u;

// Names of the survey metadata parameters (text values of the map's Params).
const char* OrganizationParamName();
const char* DivisionParamName();
const char* OperatorParamName();
const char* ReceiverNameParamName();
const char* ReceiverCodeParamName();
const char* SystemIdParamName();

}  // namespace MapDomainModel
