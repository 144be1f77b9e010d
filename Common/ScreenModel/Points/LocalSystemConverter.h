#pragma once
// A coordinate converter that also knows the coordinate systems kept only in the current map
// (a localization's result, for instance). Such a system is named in a record by its braced id
// ("{...}") instead of a key of the coordinate-system database. Conversions through it go
// between the map's system and the map's WGS-84 record; everything else goes to the plain
// converter of the database systems. CreateICWSConverter hands it out behind CS::ICWSConverter,
// so that any user of that interface gets the map systems as well.
//
// GUI thread only: the reads of the map's systems use the map database synchronously.

#include <memory>
#include <string>

#include "Coordinates/ICWSConverter.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/Systems/CoordinateSystem.h"

namespace TransformationHelper {

class LocalSystemConverter {
 public:
  LocalSystemConverter();
  explicit LocalSystemConverter(const CoordPoint& record);
  explicit LocalSystemConverter(const std::wstring& keyText);

  // Whether the map's WGS-84 record was read.
  bool IsInitialised() const { return initialised_; }

  // Takes the record's key pair as the key this converter serves and loads the map system it
  // names, unless that one is loaded already. A system the map lacks is installed all the same;
  // conversions through it then fail.
  void SetSystemFromPoint(const CoordPoint& record);

  bool LocalToWgs84(CoordPoint& record);
  bool WgsToLocal(CoordPoint& record);

  bool ToOwnSystem(CoordPoint& record);
  // Plane coordinates: a grid or local map system is plane already (record unchanged); a
  // geodetic or earth-centred one goes through WGS-84 to the plain converter's plane.
  bool ToPlane(CoordPoint& record);
  // Back from ToPlane, giving the record the key pair it had before.
  bool FromPlane(CoordPoint& record);
  bool ToWgs84(CoordPoint& record);
  // The next point sets the served key again; a loaded map system stays loaded.
  void ClearStatus();
  bool GetStatus();

  const CS::KeyPair& GetSystemKey() const { return systemKey_; }
  const CoordinateSystem* GetLocalSystem() const { return local_.get(); }
  // How often a map system was read; a second record with the same key reads nothing.
  int GetLocalSystemReads() const { return localReads_; }

 private:
  bool Initialise();
  bool SystemKeyIsEmpty() const;

  CS::KeyPair systemKey_{CS::EmptyKey, CS::EmptyKey};
  std::unique_ptr<CS::ICWSConverter> inner_;
  std::unique_ptr<CoordinateSystem> local_;
  std::unique_ptr<CoordinateSystem> wgs84_;
  bool localKnown_ = false;
  bool initialised_ = false;
  int localReads_ = 0;
};

// A new converter for the key text, with the map systems; the caller owns it.
CS::ICWSConverter* CreateICWSConverter(const std::wstring& keyText);

}  // namespace TransformationHelper
