#include "MapDatabase/Stores/MapsDbShapeRecord.h"

#include <algorithm>

#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/ResultCodes.h"

namespace MapsDb {

std::uint8_t ResourceFlagOfKind(int kind) {
  switch (kind) {
    case ObjectType::RawData:
      return ResourceFlag::Raw;
    case ObjectType::Picture:
      return ResourceFlag::Pictures;
    case ObjectType::Media:
      return ResourceFlag::Media;
    default:
      return 0;
  }
}

MapsDbShapeRecord::MapsDbShapeRecord() { MapsDbShapeRecord::Clear(); }

void MapsDbShapeRecord::SetID(const Guid& id) {
  MapsDbRecord::SetID(id);
  for (MapsDbCoordRecord& c : coordinates) c.geomObjId = id;
}

void MapsDbShapeRecord::Clear() {
  MapsDbRecord::Clear();
  SetType(18);
  coordinates.clear();
  setLinks.clear();
  info.clear();
  resources.clear();
  sign = 0;
  length = 0.0;
  area = 0.0;
  layer = Guid{};
  geodeticType = Guid{};
  ClearCode();
  resourceFlags = 0;
}

void MapsDbShapeRecord::AddCoordinate(const MapsDbCoordRecord& coordinate) {
  coordinates.push_back(coordinate);
  coordinates.back().geomObjId = ID();
}

int MapsDbShapeRecord::AddResource(const MapsDbResourceRecord& resource) {
  resources.push_back(resource);
  resources.back().objId = ID();
  resourceFlags |= ResourceFlagOfKind(resource.Type());
  return Result::Ok;
}

int MapsDbShapeRecord::RemoveResource(const Guid& id) {
  auto found = std::find_if(resources.begin(), resources.end(),
                            [&](const MapsDbResourceRecord& r) { return r.ID() == id; });
  if (found == resources.end()) return Result::NotFound;
  resources.erase(found);
  RecomputeResourceFlags();
  return Result::Ok;
}

void MapsDbShapeRecord::RecomputeResourceFlags() {
  const std::uint8_t kindBits = ResourceFlag::Raw | ResourceFlag::Pictures | ResourceFlag::Media;
  resourceFlags = static_cast<std::uint8_t>(resourceFlags & ~kindBits);
  for (const MapsDbResourceRecord& r : resources) resourceFlags |= ResourceFlagOfKind(r.Type());
}

int MapsDbShapeRecord::AddInfo(const std::wstring& name, const std::wstring& value) {
  if (name.empty()) return Result::BadArgument;
  if (name.size() > kMaxInfoText || value.size() > kMaxInfoText) return Result::TooLong;
  info.push_back(ObjectInfoPair{name, value});
  return Result::Ok;
}

void MapsDbShapeRecord::ClearCode() {
  codeId = -1;
  codeName.clear();
  codeDescription.clear();
  codeCategory.clear();
  codeComment.clear();
}

const MapsDbCoordRecord* MapsDbShapeRecord::GetCoordinate(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= coordinates.size()) return nullptr;
  return &coordinates[static_cast<std::size_t>(index)];
}

}  // namespace MapsDb
