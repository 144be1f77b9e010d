#include "Core/Maps/MapHelpers.h"

#include <stdexcept>

#include "Coordinates/CoordPoint.h"
#include "Coordinates/SystemKeyForms.h"
#include "Core/Maps/MapQueries.h"

namespace {

Core::IMapQueries* Queries() { return Core::GetMapQueries(); }

bool ReadCurrent(Core::MapRecord& map) {
  Core::IMapQueries* queries = Queries();
  return queries && queries->ReadCurrentMap(map);
}

}  // namespace

std::wstring UuidToWString(const boost::uuids::uuid& id) {
  static const wchar_t* const digits = L"0123456789ABCDEF";
  std::wstring text = L"{";
  for (std::size_t i = 0; i < id.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += L'-';
    text += digits[id.data[i] >> 4];
    text += digits[id.data[i] & 0x0F];
  }
  return text + L"}";
}

boost::uuids::uuid GetCurrentMapId() {
  Core::MapRecord map;
  return ReadCurrent(map) ? map.id : boost::uuids::uuid{};
}

std::wstring GetCurrentMapName() {
  Core::MapRecord map;
  return ReadCurrent(map) ? map.name : std::wstring();
}

bool GetMapNameById(const boost::uuids::uuid& mapId, std::wstring& name) {
  Core::IMapQueries* queries = Queries();
  Core::MapRecord map;
  if (!queries || !queries->ReadMapById(mapId, map)) return false;
  name = map.name;
  return true;
}

int GetLayerTypeOfShape(const boost::uuids::uuid& shapeId) {
  if (shapeId.is_nil()) return -1;
  Core::IMapQueries* queries = Queries();
  boost::uuids::uuid layer{};
  if (!queries || !queries->GetLayerOfShape(shapeId, layer)) return -1;
  Core::LayerRecord record;
  if (!queries->ReadLayer(layer, record)) throw std::runtime_error("Can't read layer information");
  return record.layerType;
}

bool LoadPointCoordinates(const boost::uuids::uuid& pointId, CoordPoint& point) {
  if (pointId.is_nil()) return false;
  Core::IMapQueries* queries = Queries();
  Core::PointCoordinateRecord record;
  if (!queries || !queries->ReadPointCoordinate(pointId, record)) return false;
  point.SetLatitude(record.values[0]);
  point.SetLongitude(record.values[1]);
  point.SetHeight(record.values[2]);
  const CS::KeyPair keys = CS::SplitCompoundKey(UuidToWString(record.systemId));
  point.Keys = keys;
  return true;
}
