#pragma once
// Screen 181 "Localization Data": a read-only summary of the localization (point counts, the
// number of identical points of the fit and, past three, the largest residuals); building it
// pairs the points and fits again. "Localize" goes to screen 178.

#include <string>

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "Screens/CoordinateSystemScreens/LocalizationPoints.h"

class CKP4LabelControl;

class CKP4LocalizationInformScreen : public BaseScreenWithModel<SCREEN_MODEL::LocalizationModel> {
 public:
  explicit CKP4LocalizationInformScreen(const ScreenCreateArgs& args);

  // The shown texts, row by row (the two counts first).
  std::vector<std::wstring> GetTexts() const;
  // "Maximum residual are ..." of the identical points: the largest north, east and height
  // residual each, never below 0.
  static std::wstring MaximumResidualText(const std::vector<SCREEN_MODEL::IdenticalPoint>& points);

 private:
  // The shared steps of the localization screens, as this screen runs them.
  static int ReadLayerPoints(const GUID& layerId, Localizing::CandidateList& list);
  int AutoPairIdenticalPoints();
  // The fit of the identical points; a failure is shown in a message box in this screen's context.
  void ComputeParameters();

  Localizing::CandidateList wgsPoints_;
  Localizing::CandidateList localPoints_;
  std::vector<CKP4LabelControl*> labels_;
};
