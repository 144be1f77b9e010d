#pragma once
// The parameter screens of six survey types, one pattern over BaseShapeParamsScreen: the shared
// rows, a row of the type's own (parcel name above them; averaging time or delta distance below)
// and, on the point and stop-and-go types, the hint that the favourites take a long press.

#include "Screens/Bases/BaseShapeParamsScreen.h"

namespace SurveyScreens {

// What sets one type's screen apart from the others.
struct SurveyScreenRows {
  const wchar_t* context = nullptr;        // of the type's own row
  const wchar_t* rowCaption = nullptr;     // null: no row of its own
  std::string rowSettingId;                // empty: the survey's parcel-name setting
  bool rowOnTop = false;
  bool hint = false;
};

// The shared rows and the favourites hint, nothing of a type's own.
SurveyScreenRows HintOnlyRows();

}  // namespace SurveyScreens

class CKP4SurveyTypeScreen : public BaseShapeParamsScreen {
 public:
  CKP4SurveyTypeScreen(const ScreenCreateArgs& args, const SurveyScreens::SurveyScreenRows& rows);

  CKP4ValueButtonControl* GetOwnRow() const { return ownRow_; }
  CKP4LabelControl* GetHint() const { return hint_; }

 private:
  void AddOwnRow(const SurveyScreens::SurveyScreenRows& rows);

  CKP4ValueButtonControl* ownRow_ = nullptr;
  CKP4LabelControl* hint_ = nullptr;
};

#define YQ_SURVEY_TYPE_SCREEN(Class, id)                    \
  class Class : public CKP4SurveyTypeScreen {               \
   public:                                                  \
    static constexpr int kScreenId = id;                    \
    explicit Class(const ScreenCreateArgs& args);           \
  };

YQ_SURVEY_TYPE_SCREEN(CKP4PointSurveyScreen, 220)
YQ_SURVEY_TYPE_SCREEN(CKP4ParcelSurveyScreen, 218)
YQ_SURVEY_TYPE_SCREEN(CKP4MonitorStructureScreen, 209)
YQ_SURVEY_TYPE_SCREEN(CKP4AutoStopAndGoSurveyScreen, 14)
YQ_SURVEY_TYPE_SCREEN(CKP4StopAndGoSurveyScreen, 378)
YQ_SURVEY_TYPE_SCREEN(CKP4TrajectorySurveyScreen, 414)

#undef YQ_SURVEY_TYPE_SCREEN
