#pragma once
// One RTK engine's panel on the engines screen: the two satellite counts at the two ends of the
// first line, the solution, the accuracy and a thin bar. It takes neither focus nor touches; the
// screen fills it once a second.

#include "Controls/Base/CKP4BGContainer.h"

class CKP4LabelControl;
class CKP4ProgressBar;
class ScreenBuilder;

namespace ActionScreen {

class CKP4RTKDataControl : public CKP4BGContainer {
 public:
  // Without a background template the templates' "Button" group is used.
  CKP4RTKDataControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                     const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* background,
                     ObjectHandle_t id);

  // Bar kind 0 hides the bar, 1 orange, 2 green, any other kind keeps its images and visibility;
  // not visible hides the bar and keeps its value.
  void SetData(const eC_String& satellitesA, const eC_String& satellitesB, const eC_String& solution,
               const eC_String& accuracy, bool visible, int barKind, int barPercent);

  void OnStateChanged(const int&) override {}

  CKP4ProgressBar* GetBar() const { return bar_; }

 private:
  CKP4LabelControl* satellitesA_;
  CKP4LabelControl* satellitesB_;
  CKP4LabelControl* solution_;
  CKP4LabelControl* accuracy_;
  CKP4ProgressBar* bar_;
};

// The panel for the builder's screen, sized to its current column and row; the caller puts it into
// the grid.
CKP4RTKDataControl* AddRTKDataControl(ScreenBuilder& builder, ObjectHandle_t id,
                                      const StylesGen::StyleGroup* background);

}  // namespace ActionScreen
