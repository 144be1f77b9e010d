#pragma once
// The timer tiles of the left column's top slot, one at a time by the duration kind: "Manual
// Timer" (the survey's elapsed time), "Accuracy Timer" (elapsed time beside the accuracy limit)
// and "Timed Timer" (time left and elapsed time with a bar of the part done; the red icon when
// timed measuring repeats). 194 x 40 each.

#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"

class CGUIProgressBar;
class CKP4Image;

namespace ActionScreen {

class CKP4ManualTimerControl : public CKP4BaseActionScreenControl {
 public:
  CKP4ManualTimerControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                         const StylesGen::IControlTemplates& templates);
  void Update() override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;

 private:
  CKP4LabelControl* elapsed_;
};

class CKP4AccuracyTimerControl : public CKP4BaseActionScreenControl {
 public:
  CKP4AccuracyTimerControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                           const StylesGen::IControlTemplates& templates);
  void Update() override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;

 private:
  CKP4LabelControl* elapsed_;
  CKP4LabelControl* accuracy_;
};

class CKP4TimedTimerControl : public CKP4BaseActionScreenControl {
 public:
  CKP4TimedTimerControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                        const StylesGen::IControlTemplates& templates);
  void Update() override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;
  int GetBarValue() const;
  int GetIcon() const;
  CGUIProgressBar* GetBar() const { return bar_; }

 private:
  CKP4Image* icon_;
  CKP4LabelControl* elapsed_;
  CKP4LabelControl* left_;
  CGUIProgressBar* bar_;
};

}  // namespace ActionScreen
