#pragma once

#include <string>

namespace SpacialReferencing {

// One use of a grid or geoid file in the library's process-wide cache of mapped files, held by a
// grid transformation while it has its grid: taken when the object is constructed (the cache's
// AcquireMapFile), taken once more for a clone, and given back (ReleaseMapFile) when the object
// goes. The object reads the file only through the name's use: the cache unmaps the file when
// the name's last use is given back. Not exported: only the library's grid classes, whose copy
// constructors and destructors are the library's own, make, copy and end it.
class MapFileUse {
 public:
  MapFileUse() = default;
  // A copy takes one more use of the same name (the name is cached already, so no path is
  // needed). It holds none when the cache no longer lists the name.
  MapFileUse(const MapFileUse& other);
  MapFileUse& operator=(const MapFileUse&) = delete;
  ~MapFileUse();

  // Records the use that a successful AcquireMapFile of name took, with the bytes the cache gave.
  void hold(const std::string& name, const unsigned char* base);
  // Gives the use back now (a file that fails its checks).
  void release();
  bool held() const;

 private:
  std::string name_;
  const unsigned char* base_ = nullptr;
  bool held_ = false;
};

}  // namespace SpacialReferencing
