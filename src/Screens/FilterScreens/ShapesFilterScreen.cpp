#include "Screens/FilterScreens/ShapesFilterScreen.h"

#include <algorithm>
#include <string>

#include "Commands/CommandWithHandler.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Core/KitTypes.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/FilterScreens/FilterModelAccess.h"

namespace FilterScreens {
namespace {

constexpr const char* kAllPoints = "Stng/Maps/Items2Show/Map/AllPoints";
constexpr const char* kSelectedPoints = "Stng/Maps/Items2Show/Map/SelectedPoints";

Localization::TranslatedText Text(const std::wstring& text) {
  return Localization::Translate(eC_String(text), eC_String(L"Points to Show"));
}

// The list translated its texts when it set them: they are shown as they stand, an empty one as
// an empty caption.
Localization::TranslatedText Given(const std::wstring& text) { return Localization::TranslatedText(eC_String(text)); }

const bool registered = RegisterScreen(ShapesFilterScreen::kScreenId, L"Points to Show", &CreateScreen<ShapesFilterScreen>, 8, 0);

// Every list opens this screen on its own filter (the captions, the shape options), and the
// filter model is shared: in the gallery the screen is opened on the points' filter, as the
// points list opens it, not on the one a list drawn before left (the images' filter).
const bool shootArranged = ShootStates::RegisterArrange(ShapesFilterScreen::kScreenId, [] {
  GetShapesFilterModel().SetFilter(Text(L"Points to Show").Text.ToWide(), Text(L"All Maps").Text.ToWide(),
                                   Text(L"Current Map (below layers)").Text.ToWide(), true);
});

}  // namespace

ShapesFilterScreen::ShapesFilterScreen(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  SCREEN_MODEL::ShapesFilterModel& model = GetShapesFilterModel();
  GridLayout& grid = builder->GetGrid();
  const float whole = layout.GetButtonWidthWhole();
  const float half = layout.GetButtonWidthHalf();

  builder->PushColumnWidth(half);
  builder->BeginRadioGroup();
  SCREEN_MODEL::ShapesFilterModel::TextProperty& scope = model._mapType ? *model._mapType : model._mapType_variable;
  firstRadio_ = builder->AddRadioButton(Given(model.GetAllMapsCaption()), scope.GetChoiceSettingId(kAllPoints));
  builder->AddRadioButton(Given(model.GetCurrentMapCaption()), scope.GetChoiceSettingId(kSelectedPoints));
  builder->PopColumnWidth();
  grid.NextRow();

  const float gap = layout.GetHorizontalGap();
  // Ten boxes of 0.095 of a row with the gaps between them are wider than the row: the tenth ran
  // 25 px off the screen. They take 0.095 where that fits, else an equal share of the row.
  const std::size_t layers = model._layerStates.size();
  const float share = layers > 0 ? (whole - gap * float(layers - 1)) / float(layers) : whole;
  builder->PushColumnWidth(std::min(0.095f * whole, share));
  for (std::size_t k = 0; k < layers; ++k)
    builder->AddBoundCheckBox(Localization::TranslatedText(eC_String(std::to_wstring(k))),
                              model._layerStates[k].GetSettingId());
  builder->PopColumnWidth();
  grid.NextRow();

  if (model._showShapeOptions) {
    builder->PushColumnWidth(whole);
    builder->PushRowHeight(layout.GetButtonHeightHalf());
    const StylesGen::ILabel label = controlTemplates.GetLabel_Left();
    codeFiltersLabel_ = builder->AddLabelSized(Text(L"Code Filters (Additive)"), &label.Storage(), false);
    TextStyleValues centred = codeFiltersLabel_->GetStoredTextStyle();
    centred.SetHorAlignment(AL_CENTER);
    codeFiltersLabel_->SetTextStyle(centred);
    builder->PopRowHeight();
    builder->PopColumnWidth();
    grid.NextRow();
    const float buttonHeight = layout.GetButtonHeight();
    for (std::size_t i = 0; i < model._codeFilters.size() && i < 4; ++i) {
      const int index = int(i);
      builder->PushColumnWidth(half - buttonHeight - gap * 0.5f);
      std::wstring shown = Text(L"Code Filter %1%").Text.ToWide();
      const std::size_t mark = shown.find(L"%1%");
      if (mark != std::wstring::npos) shown.replace(mark, 3, std::to_wstring(index + 1));
      CGUICommandPtr open(new Commands::CommandWithHandler([index] {
        GetShapesFilterModel()._editedCodeFilter = index;
        CGUICommandHandler::Instance().AddCommand(
            CGUICommandPtr(new Commands::SwitchToScreen(kCodeFilterScreenId, std::make_shared<ScreenArgs>(), 1)));
      }));
      codeFilters_[i] = builder->AddCommandButton(Localization::TranslatedText(eC_String(shown)), open);
      builder->PopColumnWidth();
      builder->PushColumnWidth(buttonHeight);
      builder->AddBoundCheckBox(Localization::TranslatedText(eC_String(L"")), model._codeFilters[i]._isFilterEnabled.GetSettingId());
      builder->PopColumnWidth();
      if (i % 2 == 1) grid.NextRow();
    }
  }

  builder->PushColumnWidth(half);
  builder->AddValueButton(Text(L"Sort"), model._sortProperty.GetSettingId(), 0);
  if (model._showShapeOptions) {
    SCREEN_MODEL::ShapesFilterModel::TextProperty& type =
        model._objectType ? *model._objectType : model._objectType_variable;
    object_ = builder->AddValueButton(Text(L"Object"), type.GetSettingId(), 0);
  }
  builder->PopColumnWidth();
  grid.Arrange();
}

eC_String ShapesFilterScreen::GetTitle() const {
  return eC_String(GetShapesFilterModel().GetTitle());
}

}  // namespace FilterScreens

bool ShapesFilterScreenRegistered() { return FilterScreens::registered && FilterScreens::shootArranged; }
