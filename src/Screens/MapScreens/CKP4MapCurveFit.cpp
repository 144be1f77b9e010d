/*
 * Lays out the arrange-points screen once, in its constructor: the current layer and the new
 * object's name, then one button for a single point and four that join the points. The work itself
 * lies in the commands behind the buttons; only the connecting ones are given the screen's model.
 * That model's Name is bound to a setting, so the name button and the model work on the same
 * value.
 */
#include "Screens/MapScreens/CKP4MapCurveFit.h"

#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Settings/CustomSettings.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/MapScreens/CurveFitCommands.h"
#include "Utils/Text/TextConversion.h"

namespace {

const Localization::ContextTexts Text(L"Arrange Points");

// Runs during static initialisation, so the screen number is known to the factory without a call
// from elsewhere.
const bool registered = RegisterScreen(CKP4MapCurveFit::kScreenId, L"Arrange Points", &CreateScreen<CKP4MapCurveFit>, 8, 0);

}  // namespace

CKP4MapCurveFit::CKP4MapCurveFit(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  GridLayout& grid = builder->GetGrid();
  const std::wstring title = GetTitle().ToWide();
  const std::wstring nameCaption = Text(L"Name").Text.ToWide();
  // Without a translation the id becomes "Arrange Points_Arrange Points_Name". It follows the
  // translated captions, so the button must use the id the setting object reports, not one written
  // out by hand.
  std::string nameSetting = Util::WideToUtf8(title + L"_" + title + L"_" + nameCaption);
  if (auto setting = Settings::GetOrCreateObject("Stng/Prototype/Map/Name", nameSetting, &GetModel().Name, title,
                                                 nameCaption))
    nameSetting = setting->GetId().Text();

  builder->PushRowHeight(layout.GetButtonHeight());
  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  // Without a current layer the button gets an empty setting id and is still shown, so the row
  // keeps its shape.
  const Settings::SettingObjectPtr layer = GetCurrentMapLayer();
  builder->AddValueButtonWithTemplate(Text(L"Layer"), layer ? layer->GetId().Text() : std::string(), 0, nullptr);
  builder->AddValueButtonWithTemplate(Text(L"Name"), nameSetting, 0, nullptr);
  builder->PopColumnWidth();
  grid.NextRow();

  builder->PushColumnWidth(layout.GetButtonWidthThreeQuarters());
  const StylesGen::ILabel centred = controlTemplates.GetLabel_Center();
  Localization::TranslatedText caption = Text(L"Treat All Points of This Layer as:");
  caption.Hint = eC_String();
  builder->AddLabelSized(caption, &centred.Storage(), false);
  builder->PopColumnWidth();
  grid.NextRow();

  // The single point stands apart from the four ways of connecting the points.
  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  builder->AddCommandButton(Text(L"A Single Point"), CGUICommandPtr(new CSinglePointCommand), nullptr);
  builder->PopColumnWidth();
  grid.SetRowGapSmall();
  grid.NextRow();

  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  struct Connect {
    const wchar_t* caption;
    int type;
    int order;
  };
  // Each entry is caption, type, order. The order uses the numbering of ReadSurveyLayerPoints: 2
  // by creation, 1 by name. Type 5 goes with the polyline captions and 6 with the polygon ones, so
  // {5, 1} joins a polyline by name.
  const Connect rows[2][2] = {
      {{L"Connect Polyline Chronological", 5, 2}, {L"Connect Polyline Alphabetical", 5, 1}},
      {{L"Connect Polygon Chronological", 6, 2}, {L"Connect Polygon Alphabetical", 6, 1}}};
  for (const auto& row : rows) {
    for (const Connect& button : row)
      builder->AddCommandButton(Text(button.caption),
                                CGUICommandPtr(new CConnectPolyCommand(GetModel(), button.type, button.order)), nullptr);
    grid.NextRow();
  }
  builder->PopColumnWidth();
  builder->PopRowHeight();
  grid.Arrange();
}
