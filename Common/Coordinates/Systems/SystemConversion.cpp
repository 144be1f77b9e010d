/*
 * Converts positions between two coordinate systems with WGS-84 latitude, longitude and height, in
 * radians, as the meeting point. ConvertBetweenSystems does the arithmetic, and the other
 * conversions wrap it to add degrees, names or text. The identifier forms first fill two fresh
 * records through a reader; those without a reader argument pass on the installed one, or a
 * substitute that fails every read. The installed reader pointer is the only state that lasts
 * between calls.
 */
#include "Coordinates/Systems/SystemConversion.h"

#include "Coordinates/CoordinateFormats.h"

#include <atomic>

namespace CS {
namespace {

// Atomic, so installing and reading need no lock. The pointer is not owned: the reader must
// outlive every conversion that may be using it.
std::atomic<ICoordSysDescriptionReader*> installedReader{nullptr};

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kDegreesPerRadian = 57.29577951308232;

// The one reader every identifier form falls back to; a missing reader fails every read.
class NoReader : public ICoordSysDescriptionReader {
 public:
  bool ReadCoordSysDescription(const GUID&, CoordinateSystem&) override { return false; }
};

ICoordSysDescriptionReader& Installed() {
  static NoReader none;
  // Loaded once, so the null test and the dereference see the same pointer even if another thread
  // installs a different reader in between.
  ICoordSysDescriptionReader* reader = installedReader.load();
  return reader != nullptr ? *reader : none;
}

}  // namespace

void SetCoordSysDescriptionReader(ICoordSysDescriptionReader* reader) { installedReader.store(reader); }
ICoordSysDescriptionReader* GetCoordSysDescriptionReader() { return installedReader.load(); }

bool IsWgs84System(const CoordinateSystem& system) {
  return system.GetType() == kUnknownSystemType || system.GetId() == Wgs84SystemId;
}

namespace {

// Both records made with their defaults, the source read first; false when either read fails.
bool ReadBoth(ICoordSysDescriptionReader& reader, const GUID& sourceId, const GUID& targetId,
              CoordinateSystem& source, CoordinateSystem& target) {
  // A failed source read stops here, so the target is not looked up at all.
  return reader.ReadCoordSysDescription(sourceId, source) && reader.ReadCoordSysDescription(targetId, target);
}

}  // namespace
}  // namespace CS

bool ConvertBetweenSystems(double x, double y, double z, const CoordinateSystem& source,
                           const CoordinateSystem& target, double& outX, double& outY, double& outZ) {
  const bool sourceIsWgs84 = CS::IsWgs84System(source);
  const bool targetIsWgs84 = CS::IsWgs84System(target);
  // Two WGS-84 systems count as the same even when their identifiers differ, for instance one of
  // type 0 and one carrying the WGS-84 identifier.
  const bool sameSystem = source.GetId() == target.GetId() || (sourceIsWgs84 && targetIsWgs84);
  // Scaling comes before the same-system shortcut, so the shortcut also answers in radians: a
  // geodetic 90 converted to its own system gives about 1.5708. The height in z stays as it is.
  if (sourceIsWgs84 || source.GetType() == CS::kGeodeticSystemType) {
    x *= CS::kRadiansPerDegree;
    y *= CS::kRadiansPerDegree;
  }
  if (sameSystem) {
    outX = x;
    outY = y;
    outZ = z;
    return true;
  }
  double wx = x, wy = y, wz = z;
  // Inverse writes to locals, so when it fails the caller's outputs have not been touched. A
  // WGS-84 source needs no inverse, as x and y are already radians here.
  if (!sourceIsWgs84) {
    double a, b, c;
    if (!source.Inverse(x, y, z, a, b, c)) return false;
    wx = a;
    wy = b;
    wz = c;
  }
  if (targetIsWgs84) {
    outX = wx;
    outY = wy;
    outZ = wz;
    return true;
  }
  // Takes latitude, longitude and height in the order Inverse delivered them. Nothing rescales the
  // result here; turning geodetic radians into degrees is left to ConvertCoordinatesInSystems.
  return target.Forward(wx, wy, wz, outX, outY, outZ);
}

bool ConvertCoordinatesInSystems(double x, double y, double z, const CoordinateSystem& source,
                                 const CoordinateSystem& target, double& outX, double& outY, double& outZ) {
  const bool ok = ConvertBetweenSystems(x, y, z, source, target, outX, outY, outZ);
  // Undoes the radians for a geodetic target: 45 degrees converted to the same system becomes
  // about 0.7854 in ConvertBetweenSystems and 45 again here. The test is on the type alone, not
  // IsWgs84System.
  if (target.GetType() == CS::kGeodeticSystemType) {
    outX *= CS::kDegreesPerRadian;
    outY *= CS::kDegreesPerRadian;
  }
  return ok;
}

bool ConvertCoordinates(CS::ICoordSysDescriptionReader& reader, double x, double y, double z,
                        const GUID& sourceId, const GUID& targetId, double& outX, double& outY, double& outZ) {
  CoordinateSystem source, target;
  // When either record cannot be read, the outputs are left untouched.
  if (!CS::ReadBoth(reader, sourceId, targetId, source, target)) return false;
  return ConvertCoordinatesInSystems(x, y, z, source, target, outX, outY, outZ);
}

bool ConvertCoordinates(double x, double y, double z, const GUID& sourceId, const GUID& targetId, double& outX,
                        double& outY, double& outZ) {
  // The installed reader is fetched anew on each call, so a newly installed one serves the next
  // call while a running one keeps its reference.
  return ConvertCoordinates(CS::Installed(), x, y, z, sourceId, targetId, outX, outY, outZ);
}

bool ConvertCoordinatesToRadians(CS::ICoordSysDescriptionReader& reader, double x, double y, double z,
                                 const GUID& sourceId, const GUID& targetId, double& outX, double& outY,
                                 double& outZ) {
  CoordinateSystem source, target;
  if (!CS::ReadBoth(reader, sourceId, targetId, source, target)) return false;
  // Calls ConvertBetweenSystems directly, skipping the step to degrees; that is the whole
  // difference from ConvertCoordinates.
  return ConvertBetweenSystems(x, y, z, source, target, outX, outY, outZ);
}

bool ConvertCoordinatesToRadians(double x, double y, double z, const GUID& sourceId, const GUID& targetId,
                                 double& outX, double& outY, double& outZ) {
  return ConvertCoordinatesToRadians(CS::Installed(), x, y, z, sourceId, targetId, outX, outY, outZ);
}

bool ConvertWithNames(double x, double y, double z, const CoordinateSystem& source, const CoordinateSystem& target,
                      double& outX, double& outY, double& outZ, int& outType, std::wstring& sourceName,
                      std::wstring& targetName) {
  const bool ok = ConvertBetweenSystems(x, y, z, source, target, outX, outY, outZ);
  sourceName = source.GetName();
  targetName = target.GetName();
  if (!ok) return false;
  // A type 0 target yields WGS-84 angles, so it is reported as geodetic and the text functions
  // below format it as such; other types are passed on unchanged.
  outType = target.GetType() == CS::kUnknownSystemType ? CS::kGeodeticSystemType : target.GetType();
  return true;
}

bool ConvertByIdsWithNames(CS::ICoordSysDescriptionReader& reader, double x, double y, double z,
                           const GUID& sourceId, const GUID& targetId, double& outX, double& outY, double& outZ,
                           int& outType, std::wstring& sourceName, std::wstring& targetName) {
  CoordinateSystem source, target;
  // Returning here leaves both names unwritten, unlike a failed conversion further on, where
  // ConvertWithNames has already set them.
  if (!CS::ReadBoth(reader, sourceId, targetId, source, target)) return false;
  return ConvertWithNames(x, y, z, source, target, outX, outY, outZ, outType, sourceName, targetName);
}

bool ConvertByIdsWithNames(double x, double y, double z, const GUID& sourceId, const GUID& targetId, double& outX,
                           double& outY, double& outZ, int& outType, std::wstring& sourceName,
                           std::wstring& targetName) {
  return ConvertByIdsWithNames(CS::Installed(), x, y, z, sourceId, targetId, outX, outY, outZ, outType, sourceName,
                               targetName);
}

std::wstring ConvertAndFormatLine(CS::ICoordSysDescriptionReader& reader, double x, double y, double z,
                                  const GUID& sourceId, const GUID& targetId, std::wstring& sourceName,
                                  std::wstring& targetName) {
  double a = 0, b = 0, c = 0;
  int type = 0;
  // Goes through the radians form because the formatter expects radians; degrees from
  // ConvertCoordinates would be scaled wrongly.
  if (!ConvertByIdsWithNames(reader, x, y, z, sourceId, targetId, a, b, c, type, sourceName, targetName))
    return std::wstring();
  return FormatCoordinateLine(a, b, c, std::wstring(), type, true, false, true, 60);
}

std::wstring ConvertAndFormatLine(double x, double y, double z, const GUID& sourceId, const GUID& targetId,
                                  std::wstring& sourceName, std::wstring& targetName) {
  return ConvertAndFormatLine(CS::Installed(), x, y, z, sourceId, targetId, sourceName, targetName);
}

bool ConvertAndFormatCoordinates(CS::ICoordSysDescriptionReader& reader, double x, double y, double z,
                                 const GUID& sourceId, const GUID& targetId, std::wstring& text1,
                                 std::wstring& text2, std::wstring& text3, std::wstring& sourceName,
                                 std::wstring& targetName) {
  double a = 0, b = 0, c = 0;
  int type = 0;
  if (!ConvertByIdsWithNames(reader, x, y, z, sourceId, targetId, a, b, c, type, sourceName, targetName))
    return false;
  // The result is the formatter's own, so false can also follow a conversion that succeeded, with
  // both names already written.
  return FormatCoordinateText(a, b, c, text1, text2, text3, type, true);
}

bool ConvertAndFormatCoordinates(double x, double y, double z, const GUID& sourceId, const GUID& targetId,
                                 std::wstring& text1, std::wstring& text2, std::wstring& text3,
                                 std::wstring& sourceName, std::wstring& targetName) {
  return ConvertAndFormatCoordinates(CS::Installed(), x, y, z, sourceId, targetId, text1, text2, text3, sourceName,
                                     targetName);
}

std::wstring GetCoordinateSystemName(CS::ICoordSysDescriptionReader& reader, const GUID& id) {
  CoordinateSystem system;
  // The fallback covers only a failed read; for a system that was found, the answer of GetName is
  // returned as it is.
  if (!reader.ReadCoordSysDescription(id, system)) return L"Unknown";
  return system.GetName();
}

std::wstring GetCoordinateSystemName(const GUID& id) { return GetCoordinateSystemName(CS::Installed(), id); }
