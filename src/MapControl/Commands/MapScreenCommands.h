#pragma once
// The commands of the buttons over the map and of the map view screen: the map's point list, the
// layers, attributes and cursor-motion screens, and the auto-scale modes. Each keeps nothing but
// its constructor arguments; posted commands run on the next turn of the GUI loop.

#include "Commands/BasicCommand.h"

namespace Commands {

constexpr int kMapLayersScreenId = 196;
constexpr int kViewAttributesScreenId = 207;
constexpr int kMapScreenId = 203;

// Prepares the all-points model's request (a chosen point becomes the map model's selected
// point, the list returns to the map) and posts the switch to the list.
class ShowMapPointsCommand : public BasicCommand {
 public:
  ShowMapPointsCommand();
  void Execute() override;
};

class ShowMapPointsWithBigIconCommand : public ShowMapPointsCommand {
 public:
  ShowMapPointsWithBigIconCommand();
};

// Posts the switch to "Map Layers".
class EditLayersCommand : public BasicCommand {
 public:
  EditLayersCommand();
  void Execute() override;
};

class EditLayersWithBigIconCommand : public EditLayersCommand {
 public:
  EditLayersWithBigIconCommand();
};

// Posts the switch to "View Attributes".
class ViewAttributesCommand : public BasicCommand {
 public:
  ViewAttributesCommand();
  void Execute() override;
};

class ViewAttributesWithBigIconCommand : public ViewAttributesCommand {
 public:
  ViewAttributesWithBigIconCommand();
};

// Posts the value list of the cursor-motion setting.
class EditCursorMotionCommand : public BasicCommand {
 public:
  EditCursorMotionCommand();
  void Execute() override;
};

// The auto-scale writers; the settings adapter follows the setting. Their icons are the UI
// variant's.
class FitAllCommand : public BasicCommand {
 public:
  // "NoFit" first, so that pressing it in "AutoFit" still counts as a change and fits again.
  void Execute() override;
};

class ZoomOneToOneCommand : public BasicCommand {
 public:
  void Execute() override;
};

class DisableAutoFitCommand : public BasicCommand {
 public:
  void Execute() override;
};

// The setting the auto-scale commands write.
extern const char* const kAutoScaleSetting;
extern const char* const kCursorMotionSetting;

}  // namespace Commands
