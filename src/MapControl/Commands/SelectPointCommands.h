#pragma once
// Selecting a point of the map from elsewhere: by its id, or by a media file (sound, image,
// raw data) it owns, then opening the map.

#include "Commands/BasicCommand.h"
#include "Utils/Text/Guid.h"

namespace Commands {

// The id becomes the map model's selected point.
class SelectPointOnMap : public BasicCommand {
 public:
  explicit SelectPointOnMap(const GUID& pointId) : pointId_(pointId) {}
  void Execute() override;

 private:
  GUID pointId_;
};

// The media lists set the resource after construction. A nil or unknown resource does nothing.
class SelectPointOnMapBySoundAndSwitchToMapCommand : public BasicCommand {
 public:
  void SetResourceId(const GUID& id) { resourceId_ = id; }
  const GUID& GetResourceId() const { return resourceId_; }
  // The owner selected, then the map screen opened, both at once (not posted).
  void Execute() override;

 private:
  GUID resourceId_{};
};

}  // namespace Commands
