#pragma once
// The current map for one command of the tool, read by the coordinate code and by the survey as
// in the program: the map access started over the data folder's maps, the start map opened, the
// map's systems installed as the coordinate code's reader, the survey reading the same store.

#include <memory>

#include "MapAccess/CoordSystems/MapCoordSysDescriptionReader.h"

namespace SURVEY {
class MapDbSurveyStore;
}

namespace YqTool {

class MapSession {
 public:
  MapSession();
  ~MapSession();
  MapSession(const MapSession&) = delete;
  MapSession& operator=(const MapSession&) = delete;
  bool IsOpen() const { return opened_; }

 private:
  _MapAnticorruptionLayer_::MapCoordSysDescriptionReader reader_;
  std::unique_ptr<SURVEY::MapDbSurveyStore> survey_;
  bool opened_ = false;
};

}  // namespace YqTool
