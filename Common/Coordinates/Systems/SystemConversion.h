#pragma once
// Conversion of one position between two coordinate systems of the current map, always through
// WGS-84: the source's Inverse brings it to WGS-84, the target's Forward takes it on; a step is
// skipped when its end is WGS-84 (type 0 or the WGS-84 identifier).
//
// Units: geographic input (a WGS-84 or GEODETIC source) is in degrees. Geographic output is in
// radians for ConvertBetweenSystems, ConvertCoordinatesToRadians and the *WithNames forms (the
// text formats take radians), in degrees for ConvertCoordinates and ConvertCoordinatesInSystems.
// The third coordinate is never touched by the unit handling.
//
// The identifier forms read both systems afresh from the map (source first) through a reader;
// without the reader argument they use the installed one (ICoordSysDescriptionReader.h).

#include "Coordinates/Systems/CoordinateSystem.h"
#include "Coordinates/Systems/ICoordSysDescriptionReader.h"

#include <string>

namespace CS {

// Type 0, or the WGS-84 identifier.
bool IsWgs84System(const CoordinateSystem& system);

}  // namespace CS

// Geographic output in radians. A failed inverse leaves the outputs as they were; a failed
// forward leaves them NaN.
bool ConvertBetweenSystems(double x, double y, double z, const CoordinateSystem& source,
                           const CoordinateSystem& target, double& outX, double& outY, double& outZ);
// ConvertBetweenSystems, then degrees when the target is GEODETIC (also after a failure: NaN stays
// NaN); a target of type 0 keeps radians.
bool ConvertCoordinatesInSystems(double x, double y, double z, const CoordinateSystem& source,
                                 const CoordinateSystem& target, double& outX, double& outY, double& outZ);

bool ConvertCoordinates(CS::ICoordSysDescriptionReader& reader, double x, double y, double z,
                        const GUID& sourceId, const GUID& targetId, double& outX, double& outY, double& outZ);
bool ConvertCoordinates(double x, double y, double z, const GUID& sourceId, const GUID& targetId, double& outX,
                        double& outY, double& outZ);
bool ConvertCoordinatesToRadians(CS::ICoordSysDescriptionReader& reader, double x, double y, double z,
                                 const GUID& sourceId, const GUID& targetId, double& outX, double& outY,
                                 double& outZ);
bool ConvertCoordinatesToRadians(double x, double y, double z, const GUID& sourceId, const GUID& targetId,
                                 double& outX, double& outY, double& outZ);

// Both names are written whatever the result; the out type (the target's, 2 for type 0) only on
// success.
bool ConvertWithNames(double x, double y, double z, const CoordinateSystem& source, const CoordinateSystem& target,
                      double& outX, double& outY, double& outZ, int& outType, std::wstring& sourceName,
                      std::wstring& targetName);
bool ConvertByIdsWithNames(CS::ICoordSysDescriptionReader& reader, double x, double y, double z,
                           const GUID& sourceId, const GUID& targetId, double& outX, double& outY, double& outZ,
                           int& outType, std::wstring& sourceName, std::wstring& targetName);
bool ConvertByIdsWithNames(double x, double y, double z, const GUID& sourceId, const GUID& targetId, double& outX,
                           double& outY, double& outZ, int& outType, std::wstring& sourceName,
                           std::wstring& targetName);

// The converted position as one line (with height, without system name, long form, at most 60
// characters); the empty text on failure.
std::wstring ConvertAndFormatLine(CS::ICoordSysDescriptionReader& reader, double x, double y, double z,
                                  const GUID& sourceId, const GUID& targetId, std::wstring& sourceName,
                                  std::wstring& targetName);
std::wstring ConvertAndFormatLine(double x, double y, double z, const GUID& sourceId, const GUID& targetId,
                                  std::wstring& sourceName, std::wstring& targetName);
// The converted position as three texts (long form); on failure false and the texts untouched.
bool ConvertAndFormatCoordinates(CS::ICoordSysDescriptionReader& reader, double x, double y, double z,
                                 const GUID& sourceId, const GUID& targetId, std::wstring& text1,
                                 std::wstring& text2, std::wstring& text3, std::wstring& sourceName,
                                 std::wstring& targetName);
bool ConvertAndFormatCoordinates(double x, double y, double z, const GUID& sourceId, const GUID& targetId,
                                 std::wstring& text1, std::wstring& text2, std::wstring& text3,
                                 std::wstring& sourceName, std::wstring& targetName);

// The display name of that system of the current map; "Unknown" when the map holds none.
std::wstring GetCoordinateSystemName(CS::ICoordSysDescriptionReader& reader, const GUID& id);
std::wstring GetCoordinateSystemName(const GUID& id);
