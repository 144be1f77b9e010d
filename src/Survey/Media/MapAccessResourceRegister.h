#pragma once
// The photo and voice files of a surveyed point as the current map's resources, through the map
// data access's resource commands: a file recorded while the point is measured waits in the
// map's pending list until the point is stored; a file made after that (the voice note's card
// copy) becomes a row of the current survey action's object at once. While the survey engine has
// its map store, the pending list is reached through that store (one lock with the point's
// attachment); without it (the tool), through a map command.

#include <functional>
#include <string>

#include "Survey/Media/MediaPorts.h"
#include "Utils/Text/Guid.h"

namespace Media {

class MapAccessResourceRegister : public IResourceRegister {
 public:
  // owner: the object a direct record belongs to; empty takes the current survey action's.
  explicit MapAccessResourceRegister(std::function<GUID()> owner = {});

  bool QueueResourceFile(const std::wstring& path, int objectType, int storePlace) override;
  bool AddResourceObject(const std::wstring& name, int objectType, const std::wstring& path,
                         int storePlace) override;
  // Out of the pending list when it is still there, else the newest row of that path: the one the
  // point being stored got for it.
  void WithdrawResourceFile(const std::wstring& path) override;

 private:
  std::function<GUID()> owner_;
};

}  // namespace Media
