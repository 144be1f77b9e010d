#pragma once
// Screen 134 "Trim Track"; see the source for what it does.
#include <memory>
#include <string>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/HydroGuidanceScreens/GuardedCommand.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/PreviewMapping.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/StretchSelection.h"

namespace HydroTaskEditing {
class PreviewDrawing;
}

class CKP4HGCutTrackScreen : public CKP4BaseScreen {
 public:
  explicit CKP4HGCutTrackScreen(const ScreenCreateArgs& args);
  ~CKP4HGCutTrackScreen() override;
  // Untranslated, by kind: "Trim Track", "Trim Comm Line", "Trim Border".
  // What activation puts into the status bar: the kind's own title, as it stands.
  std::wstring StatusTitle() const;
  void OnActivate() override;
  bool DoClick(eC_Value x, eC_Value y) override;
  bool DoDraw() override;
  // The curve densified again and the stretch chosen from the two distances.
  void Prepare();
  bool Usable() const { return usable_; }
  HydroTaskEditing::TrimStretch Stretch() const { return life_->stretch; }
  const HydroTaskEditing::PointList& Points() const { return life_->points; }
  const HydroTaskEditing::PreviewMapping& Mapping() const { return mapping_; }

 private:
  struct Life : HydroGuidanceScreens::ScreenLife {
    HydroTaskEditing::PointList points;
    HydroTaskEditing::TrimStretch stretch;
  };
  void WriteBack();
  void DrawArrowHead(const HydroTaskEditing::PreviewDrawing& draw, std::size_t at, std::size_t from) const;

  std::shared_ptr<Life> life_ = std::make_shared<Life>();
  HydroTaskEditing::PreviewMapping mapping_;
  bool usable_ = false;
  int kind_ = 0;
};
