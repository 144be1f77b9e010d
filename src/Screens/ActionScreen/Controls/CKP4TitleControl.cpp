#include "Screens/ActionScreen/Controls/CKP4TitleControl.h"

#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Settings/SettingStrings.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Action/OffsetSurveyTitle.h"
#include "Screens/ActionScreen/Commands/ActionScreenModelAccess.h"
#include "Survey/StakeActions.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyStateQueries.h"
#include "Utils/Text/TextConversion.h"

namespace ActionScreen {

namespace {

std::wstring TargetName() {
  SCREEN_MODEL::CActionScreenModel* model = GetActionModel();
  return model != nullptr ? model->stakeInfoText : std::wstring();
}

std::wstring CodeSuffix() { return Util::Utf8ToWide(SURVEY::GetCodeSuffix()); }

std::wstring SettingUtf8(const char* id) { return Util::Utf8ToWide(Settings::GetValueString(id)); }

}  // namespace

TitleTexts MakeTitleTexts() {
  TitleTexts texts;
  const std::shared_ptr<SURVEY::ISurveyAction> action = SURVEY::GetSurveyActionShared();
  const int type = action ? action->GetType() : 0;
  const int points = action ? action->GetStoredCount() : 0;
  switch (type) {
    case 2: {
      texts.up = Settings::GetValueTextById("Stng/Common/Survey/ParcelSurvey/ParcelName");
      // The number of the point measured next: a finished parcel keeps its points until the next
      // start opens a new one, whose first point that start measures.
      const int counted = action->IsObjectClosed() ? 0 : points;
      texts.down = SURVEY::GetPointNameWithCode() + L" (" + std::to_wstring(counted + 1) + L")";
      break;
    }
    case 4: texts.centre = SettingUtf8("Stng/Common/Survey/TrajectorySurvey/Name") + CodeSuffix(); break;
    case 5:
    case 6:
      texts.up = SURVEY::GetPointNameWithCode();
      texts.down = std::to_wstring(points);
      break;
    case 7: {
      const auto stake = std::dynamic_pointer_cast<SURVEY::CSurveyStakeOut>(action);
      texts.centre = stake && stake->HasTarget() ? TargetName() : L"---";
      break;
    }
    case 8: {
      const auto line = std::dynamic_pointer_cast<SURVEY::CSurveyStakeLine>(action);
      // The title only reads the line's stake point; the map panel's drawing computes it.
      texts.centre = line && line->IsProjectionValid() ? TargetName() : L"**---**";
      break;
    }
    case 9: {
      const auto stake = std::dynamic_pointer_cast<SURVEY::StakeSurvey>(action);
      texts.centre = stake && stake->GetTargetPointId() != GUID{} ? TargetName() : L"---";
      break;
    }
    case 11:
      texts.centre = SettingUtf8("Stng/Common/Survey/MonitorStructure/Name") + L" (" + std::to_wstring(points) + L")" +
                     CodeSuffix();
      break;
    case 12:
    case 13:
    case 14: texts.centre = SCREEN_MODEL::GetSurveyTitleText(); break;
    default: texts.centre = SURVEY::GetPointNameWithCode(); break;
  }
  return texts;
}

CKP4TitleControl::CKP4TitleControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                   const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, 296, 52, templates) {
  SetName(L"Title");
  const StylesGen::StyleGroup& style = templates.GetTitleLabel().Storage();
  up_ = AddTileLabel(*this, 0, 0, 296, 30, style);
  centre_ = AddTileLabel(*this, 0, 12, 296, 30, style);
  down_ = AddTileLabel(*this, 0, 24, 296, 30, style);
  Update();
}

void CKP4TitleControl::Update() {
  const TitleTexts texts = MakeTitleTexts();
  SetLabelText(*up_, texts.up);
  SetLabelText(*centre_, texts.centre);
  SetLabelText(*down_, texts.down);
  const bool active = SURVEY::IsSurveyActive();
  if (active != IsGrayedOut()) {
    SetGrayedOut(active);
    for (CKP4LabelControl* label : {up_, centre_, down_}) label->SetGrayedOut(active);
  }
  // Every refresh redraws the title (under the test switch).
  InvalidateIfChanged(true);
}

AutoTests::PropertyMap CKP4TitleControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseActionScreenControl::GetAutoTestProperties();
  properties["UpLabel"] = Util::WideToUtf8(LabelText(*up_));
  properties["CenterLabel"] = Util::WideToUtf8(LabelText(*centre_));
  properties["DownLabel"] = Util::WideToUtf8(LabelText(*down_));
  return properties;
}

}  // namespace ActionScreen
