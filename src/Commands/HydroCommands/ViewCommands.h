#pragma once
// The buttons of the hydro action screen and its panels that change the view, the tap mode or
// the followed line.

#include "GuiKit/Commands/CGUICommand.h"

namespace HydroGuidanceCommands {

#define YQ_HYDRO_COMMAND(Name)   \
  class Name : public CGUICommand { \
   public:                       \
    void Do() override;          \
  };

YQ_HYDRO_COMMAND(ZoomInCommand)
YQ_HYDRO_COMMAND(ZoomOutCommand)
// The screen whose view mode the left column's view button switches (the hydro action screen).
class IViewModeOwner {
 public:
  virtual ~IViewModeOwner() = default;
  virtual void SwitchViewMode() = 0;
};

class ChangeViewCommand : public CGUICommand {
 public:
  // owner: the screen that made the button; null switches nothing.
  explicit ChangeViewCommand(IViewModeOwner* owner) : owner_(owner) {}
  void Do() override;

 private:
  IViewModeOwner* owner_;
};

YQ_HYDRO_COMMAND(ReCaptureCommand)
YQ_HYDRO_COMMAND(ClearRecPathCommand)
YQ_HYDRO_COMMAND(ShowAllCommand)
YQ_HYDRO_COMMAND(ChangeOrientationTypeCommand)
YQ_HYDRO_COMMAND(ChangeHorVerCommand)
YQ_HYDRO_COMMAND(SnakeInvertCommand)
YQ_HYDRO_COMMAND(FreeMoveButtonCommand)
YQ_HYDRO_COMMAND(ScaleToFitCommand)
// Tap modes: each sets its mode, or 0 when that mode is on already.
YQ_HYDRO_COMMAND(ReCaptureStyloCommand)     // 1
YQ_HYDRO_COMMAND(PlaceSpecialPointCommand)  // 2
YQ_HYDRO_COMMAND(HideObjectsCommand)        // 8
YQ_HYDRO_COMMAND(EditObjectButtonCommand)   // 16
// 4 (measure), then 32 (pick a position), then off.
YQ_HYDRO_COMMAND(MeasureDistCommand)

#undef YQ_HYDRO_COMMAND

}  // namespace HydroGuidanceCommands
