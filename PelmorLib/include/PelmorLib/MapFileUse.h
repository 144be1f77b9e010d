#pragma once

#include <string>

#include "PelmorLib/Export.h"

namespace SpacialReferencing {

// One use of a grid or geoid file in the library's process-wide cache of mapped files, held by a
// grid transformation while it has its grid: taken when the object is constructed (the cache's
// AcquireMapFile), taken once more for a copy, and given back (ReleaseMapFile) when the object
// goes. The cache unmaps a file when its last use is given back.
class PELMORLIB_API MapFileUse {
 public:
  MapFileUse() = default;
  // A copy of a use takes one more use of the same name: the name is cached already, so no path
  // is needed. After the cache was cleared the name is no longer listed and no use is taken.
  MapFileUse(const MapFileUse& other);
  MapFileUse& operator=(const MapFileUse&) = delete;
  ~MapFileUse();

  // Records the use that a successful AcquireMapFile of name took.
  void hold(const std::string& name);
  // Gives the use back now (a file that fails its checks).
  void release();
  bool held() const { return held_; }

 private:
  std::string name_;
  bool held_ = false;
};

}  // namespace SpacialReferencing
