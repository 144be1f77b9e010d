#pragma once
// "RTK" / "RTK - Short": the solution type as a coloured word, the horizontal and vertical RMS
// and the PDOP, and for RTK solutions a thin progress bar. Stays enabled while surveying.

#include <string>

#include "Controls/Base/StyleValues.h"
#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"

class CGUIProgressBar;

namespace ActionScreen {

// A solution type's colour where the tile writes its texts in `themeText` at `fontPixels`: as it
// is on the light tiles; on the dark tiles (#4a5057) as it is where it already reads 4.5:1 (text
// under 18 px) or 3:1 (larger), else mixed with white only until it does. The 17 px figures: the
// fixed green (2.99:1) and the orange (3.48:1) are lightened to 4.5:1, the yellow is kept.
StyleColor SolutionColourOn(const StyleColor& colour, const StyleColor& themeText, unsigned fontPixels);

class CKP4RTKControl : public CKP4BaseActionScreenControl {
 public:
  CKP4RTKControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates);

  void Update() override;
  // hrms, vrms in metres, NaN when not available.
  void SetValues(int type, double hrms, double vrms, double pdop, int progress);
  void Clear();

  AutoTests::PropertyMap GetAutoTestProperties() const override;

  CKP4LabelControl* GetTypeLabel() const { return typeLabel_; }
  CKP4LabelControl* GetValueLabel() const { return valueLabel_; }
  CGUIProgressBar* GetProgressBar() const { return progressBar_; }

 private:
  CKP4LabelControl* valueLabel_;
  CKP4LabelControl* typeLabel_;
  CGUIProgressBar* progressBar_;
  // The theme's own value colour: the solution's colour is shown as it reads beside it.
  StyleColor themeText_;
  std::string hrmsValue_, hrmsUnit_, vrmsValue_, vrmsUnit_, pdop_;
};

// The solution-type word of the tile (translated), empty for an unknown type.
std::wstring SolutionTypeWord(int type);

}  // namespace ActionScreen
