#pragma once
// Screen 158 "Curve From Path"; see the source for what it does.
#include <memory>

#include "Guidance/Hydro/RecordedPath.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/HydroGuidanceScreens/GuardedCommand.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/PreviewMapping.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/StretchSelection.h"

namespace HydroTaskEditing {
class PreviewDrawing;
}

class CKP4HGMakeTrackFromPathScreen : public CKP4BaseScreen {
 public:
  explicit CKP4HGMakeTrackFromPathScreen(const ScreenCreateArgs& args);
  ~CKP4HGMakeTrackFromPathScreen() override;
  // The status bar's title, untranslated, by kind: "Track From Path", "Comm Line From Path",
  // "Border From Path" (the registered title for a kind that makes nothing).
  std::wstring StatusTitle() const;
  void OnActivate() override;
  bool DoClick(eC_Value x, eC_Value y) override;
  bool DoDraw() override;
  // Takes the recorded path again and chooses the piece from the two distances.
  void Prepare();
  bool Usable() const { return usable_; }
  HydroTaskEditing::PathPiece Piece() const { return life_->piece; }
  const HydroTaskEditing::PreviewMapping& Mapping() const { return mapping_; }
  const HydroTaskEditing::PointList& Points() const { return points_; }

 private:
  // What the make command points at.
  struct Life : HydroGuidanceScreens::ScreenLife {
    std::vector<HydroGuidance::PathPoint> path;
    HydroTaskEditing::PathPiece piece;
  };
  void Snap();
  void DrawMarker(std::size_t at, std::size_t neighbour) const;

  std::shared_ptr<Life> life_ = std::make_shared<Life>();
  HydroTaskEditing::PreviewMapping mapping_;
  HydroTaskEditing::PointList points_;
  bool usable_ = false;
  int kind_ = 0;
};
