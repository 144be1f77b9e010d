#include "MapDatabase/Stores/MapsDbSpectrumRecords.h"

#include "MapDatabase/Stores/MapDatabaseSchema.h"

namespace MapsDb {

constexpr int kSpectrumMeasType = 17;

MapsDbSpectrumMeasRecord::MapsDbSpectrumMeasRecord() { MapsDbSpectrumMeasRecord::Clear(); }

void MapsDbSpectrumMeasRecord::Clear() {
  MapsDbRecord::Clear();
  SetType(kSpectrumMeasType);
  data.clear();
  antConnection = 0;
  antId.clear();
  cableName.clear();
  elevMask = 0;
  flags = static_cast<std::uint8_t>(flags & ~SpectrumRunFlag::All);
  cableLength = 0.0;
  ags = 0.0;
  sampleCount = 0;
}

MapsDbSpectrumTestRecord::MapsDbSpectrumTestRecord() { MapsDbSpectrumTestRecord::Clear(); }

void MapsDbSpectrumTestRecord::Clear() {
  MapsDbRecord::Clear();
  SetType(ObjectType::SpectrumTest);
  objId = Guid{};
  runs.clear();
  rcvName.clear();
  rcvId.clear();
}

}  // namespace MapsDb
