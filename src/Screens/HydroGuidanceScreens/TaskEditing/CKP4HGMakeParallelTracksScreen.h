/*
 * Declares a screen that looks up its source curve once, when built, and fits the preview mapping
 * to it; drawing follows the pointer only while the mapping is usable.
 */
#pragma once
// Screen 156 "Make parallel tracks"; see the source for what it does.
#include "Guidance/Hydro/Task.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/PreviewMapping.h"

class CKP4LabelControl;
namespace HydroTaskEditing {
class PreviewDrawing;
}

class CKP4HGMakeParallelTracksScreen : public CKP4BaseScreen {
 public:
  static constexpr float kArrowLength = 15;
  explicit CKP4HGMakeParallelTracksScreen(const ScreenCreateArgs& args);
  bool DoDraw() override;
  const HydroGuidance::Curve* Source() const { return source_; }
  const HydroTaskEditing::PreviewMapping& Mapping() const { return mapping_; }
  CKP4LabelControl* SourceLabel() const { return sourceLabel_; }

 private:
  // Reads source_ without a null check, so DoDraw must first have found the mapping usable.
  void DrawArrowHead(const HydroTaskEditing::PreviewDrawing& draw) const;

  HydroTaskEditing::PreviewMapping mapping_;
  const HydroGuidance::Curve* source_ = nullptr;
  CKP4LabelControl* sourceLabel_ = nullptr;
};
