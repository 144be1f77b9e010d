#pragma once
// A geometry object (point, line, area, trajectory) with the rows that hang on it: coordinates,
// set members, attribute pairs and resources.

#include <cstdint>
#include <string>
#include <vector>

#include "MapDatabase/Stores/GeodeticTypeRecord.h"
#include "MapDatabase/Stores/MapsDbCoordRecord.h"
#include "MapDatabase/Stores/MapsDbRecord.h"
#include "MapDatabase/Stores/MapsDbResourceRecord.h"
#include "MapDatabase/Stores/ObjectSetLink.h"

namespace MapsDb {

namespace ResourceFlag {
constexpr std::uint8_t Raw = 1;
constexpr std::uint8_t Pictures = 2;
constexpr std::uint8_t Media = 4;
}  // namespace ResourceFlag

// Attribute names and values hold at most this many units (the column width less one).
constexpr std::size_t kMaxInfoText = 31;

class MapsDbShapeRecord : public MapsDbRecord {
 public:
  MapsDbShapeRecord();

  // The identifier goes into every held coordinate as its shape reference too.
  void SetID(const Guid& id) override;
  void Clear() override;

  // A copy, tied to this shape.
  void AddCoordinate(const MapsDbCoordRecord& coordinate);
  // A copy, tied to this shape; the resource's kind sets its flag. 0.
  int AddResource(const MapsDbResourceRecord& resource);
  // 19 when no held resource has the ID.
  int RemoveResource(const Guid& id);
  // 13 no name; 14 a text longer than kMaxInfoText (nothing is added then).
  int AddInfo(const std::wstring& name, const std::wstring& value);
  void ClearCode();
  // nullptr for an index outside the list.
  const MapsDbCoordRecord* GetCoordinate(int index) const;

  Guid geodeticType;
  Guid layer;
  std::vector<MapsDbCoordRecord> coordinates;
  std::vector<ObjectSetLink> setLinks;
  ObjectInfoList info;
  std::vector<MapsDbResourceRecord> resources;
  std::uint16_t sign = 0;
  double length = 0.0;
  double area = 0.0;
  int codeId = -1;  // -1: no feature code
  std::wstring codeName;
  std::wstring codeDescription;
  std::wstring codeCategory;
  std::wstring codeComment;
  std::uint8_t resourceFlags = 0;  // ResourceFlag bits: whether each counter is non-zero

 private:
  void RecomputeResourceFlags();
};

// Flag bit of a resource kind (8, 9, 10); 0 for other kinds.
std::uint8_t ResourceFlagOfKind(int kind);

}  // namespace MapsDb
