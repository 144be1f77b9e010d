#pragma once
// Special points: the event point at the vessel, the coordinate fields of the add-point screen
// (filled from the receiver or cleared), new points from grid or geographic input, and the
// editor's open and move. The fields are settings under "Stng/HydroGuidance/NewSpecialPoint/".

#include "GuiKit/Commands/CGUICommand.h"

namespace HydroGuidanceCommands {

class PlaceEventCommand : public CGUICommand {
 public:
  void Do() override;
};

class LoadCurPositionInAddPointScreenCommand : public CGUICommand {
 public:
  void Do() override;
};

class ClearCoordsFieldsInAddPointScreenCommand : public CGUICommand {
 public:
  void Do() override;
};

class MakeNewSpecialPointFromUTMCommand : public CGUICommand {
 public:
  void Do() override;
};

// Converts the geographic fields into the grid fields, then adds the point as the grid command
// does.
class MakeNewSpecialPointFromGeoCommand : public CGUICommand {
 public:
  void Do() override;
};

class RunEditSpecialPointScreenCommand : public CGUICommand {
 public:
  explicit RunEditSpecialPointScreenCommand(const int* selected) : selected_(selected) {}
  void Do() override;

 private:
  const int* selected_;
};

class ResetSpecialPointFromGeoCommand : public CGUICommand {
 public:
  void Do() override;
};

class ResetSpecialPointFromUtmCommand : public CGUICommand {
 public:
  void Do() override;
};

namespace PointFields {
extern const char* const kGeoLat;
extern const char* const kGeoLon;
extern const char* const kGeoAlt;
extern const char* const kUtmX;
extern const char* const kUtmY;
extern const char* const kUtmH;
extern const char* const kPointName;
extern const char* const kSolType;
extern const char* const kTmpInd;
}  // namespace PointFields

}  // namespace HydroGuidanceCommands
