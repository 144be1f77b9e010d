#pragma once
// The commands of the point data screen: open it for one point, show the point's photos in the
// image viewer (leaving the viewer selects the point on the map), and play its first voice record.

#include "Commands/BasicCommand.h"
#include "Utils/Text/Guid.h"

namespace Commands {

class SwitchToViewPointDataScreenCommand : public BasicCommand {
 public:
  static constexpr int kScreenId = 444;
  explicit SwitchToViewPointDataScreenCommand(const GUID& pointId) : pointId_(pointId) {}
  // Loads the point data model, then posts the switch.
  void Execute() override;

 private:
  GUID pointId_;
};

class ViewPointImages : public BasicCommand {
 public:
  static constexpr int kImageViewerScreenId = 171;
  static constexpr int kMapScreenId = 203;
  ViewPointImages();
  // Nothing to show without a photo.
  bool CanExecute() override;
  void Execute() override;
};

class ListenPointAudio : public BasicCommand {
 public:
  ListenPointAudio();
  bool CanExecute() override;
  void Execute() override;
};

}  // namespace Commands
