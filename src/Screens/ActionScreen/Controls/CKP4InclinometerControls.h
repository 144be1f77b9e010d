#pragma once
// The receiver's tilt on the action screen: two level bars framing the middle of the screen
// (owned by the screen and following every 100 ms step) and the "Inclinometer Values" tile
// with the two tilt values as whole numbers.

#include "GuiKit/Object/CGUICompositeObject.h"
#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"

class CKP4Image;

namespace ActionScreen {

// Pixels of the cursor from the bar's centre: the value to 0.1, at most 10, 17.5 px a unit,
// a positive value to the left (or up).
float InclinometerCursorOffset(double value);
// The value to the nearest whole number, halves up: 2.5 "3", -2.5 "-2", -0.4 "0".
std::wstring InclinationText(double value);

class CKP4InclinometerBar : public CGUICompositeObject {
 public:
  CKP4InclinometerBar(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                      bool horizontal);
  // Places the cursor for the orientation just read (0 without one).
  void Update();
  const CKP4Image& Cursor() const { return *cursor_; }

 private:
  bool horizontal_;
  CKP4Image* background_;
  CKP4Image* cursor_;
};

// The pair the screen holds; the bars are kit children of the screen.
class InclinometerBars {
 public:
  // Makes the bars that do not exist yet, then updates them.
  void Create(CGUICompositeObject* parent);
  // Every animation step: shown by the three settings, then each bar placed.
  void Update();
  CKP4InclinometerBar* Horizontal() const { return horizontal_; }
  CKP4InclinometerBar* Vertical() const { return vertical_; }

 private:
  CGUICompositeObject* parent_ = nullptr;
  CKP4InclinometerBar* horizontal_ = nullptr;
  CKP4InclinometerBar* vertical_ = nullptr;
};

class CKP4InclinometerValuesControl : public CKP4BaseActionScreenControl {
 public:
  CKP4InclinometerValuesControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                const StylesGen::IControlTemplates& templates);
  void Update() override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;

 private:
  CKP4LabelControl* first_;
  CKP4LabelControl* second_;
};

}  // namespace ActionScreen
