#pragma once
// One row of Layers: a numbered layer of a map with its style and coordinate system.

#include "MapDatabase/Stores/MapsDbRecord.h"

namespace MapsDb {

class MapsDbLayerRecord : public MapsDbRecord {
 public:
  MapsDbLayerRecord();
  void Clear() override;

  Guid mapId;
  Guid coordSysId;
  int state = 1;
  int layerNum = -1;

  const Guid& StyleID() const { return styleId_; }
  void SetStyleID(const Guid* id) {
    if (id != nullptr) styleId_ = *id;
  }
  int LayerType() const { return layerType_; }
  // Any value but 0 and 1 is stored as 1.
  void SetLayerType(int type) { layerType_ = type == 0 ? 0 : 1; }
  // Bit 0 on; off clears the whole state.
  void SetVisible(bool on) { state = on ? (state | 1) : 0; }
  // Bits 0 and 1 on; off clears bit 0.
  void SetActive(bool on) { state = on ? (state | 3) : (state & ~1); }

 private:
  Guid styleId_;
  int layerType_ = 1;
};

}  // namespace MapsDb
