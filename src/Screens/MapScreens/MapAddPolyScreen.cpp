/*
 * Presents the drawing held by the map controller and offers the commands that extend, finish or
 * drop it. The constructor joins a running drawing or tries to begin one, builds the controls from
 * the model's shape name, the current layer and the controller's point count, and finally checks
 * that the controller is drawing. The drawing itself stays in the controller; the screen keeps
 * only the name setting's id, the number's text and one button.
 */
#include "Screens/MapScreens/MapAddPolyScreen.h"

#include <stdexcept>

#include "Commands/MapCommands/AddPointCommands.h"
#include "Commands/MapCommands/PointCommands.h"
#include "Commands/SettingEdits/SettingEditCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Core/Settings/CustomSettings.h"
#include "Localization/Translate.h"
#include "MapControl/Controller/CMapController.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Utils/Text/TextConversion.h"

namespace {

const eC_String kContext(L"Polygon/Polyline");

Localization::TranslatedText Text(const wchar_t* text) { return Localization::Translate(eC_String(text), kContext); }

// The action applies the model and the edited settings first.
CGUICommandPtr Applied(CGUICommand* action) {
  // Takes ownership of the raw pointer, so callers pass a newly made command and keep no use of it
  // afterwards.
  return CGUICommandPtr(new Commands::ApplySettingsCommand(CGUICommandPtr(action)));
}

// The callers pass 1 to end as polygon, 2 to end as polyline and 3 to cancel, each with the
// question that belongs to it.
CGUICommand* ControllerAction(int action, const wchar_t* question) {
  return new Commands::MapControllerAction(action, Text(question).Text);
}

const bool registered = RegisterScreen(MapAddPolyScreen::kScreenId, L"Polygon/Polyline", &CreateScreen<MapAddPolyScreen>, 8, 0);

// Descends through nested composites, so a part several levels down is locked too. The cast is
// valid only behind the IsCompositeObject test.
void ShowOnly(CGUIObject& object) {
  object.SetFocussable(false);
  object.SetDisabled(true);
  if (!object.IsCompositeObject()) return;
  auto& composite = static_cast<CGUICompositeObject&>(object);
  for (std::size_t i = 0; i < composite.GetNumberOfChildren(); ++i) ShowOnly(*composite.GetChild(i));
}

}  // namespace

MapAddPolyScreen::MapAddPolyScreen(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  MapControl::CMapController* controller = MapControl::GetMapController();
  // A drawing under way goes on; in map viewing a polyline drawing starts.
  const bool drawing = controller && (controller->IsDrawPolyActive() || controller->BeginDrawPoly(1));
  // Asking for the message does not end the constructor: the controls are still built, and without
  // an active drawing the check at the end throws. The controller may be null from here on.
  if (!drawing)
    ShowMessageBoxWithCommand(Text(L"Error adding polygon to the map").Text,
                              CGUICommandPtr(new Commands::BackScreenCommand()));

  GridLayout& grid = builder->GetGrid();
  grid.UseNormalGap();
  const std::wstring title = GetTitle().ToWide();
  const std::wstring nameCaption = Text(L"Name").Text.ToWide();
  // The caption in this id is the translated one, so the proposed id differs by language. The id
  // reported by the setting is the one the button has to use.
  nameSetting_ = Util::WideToUtf8(title + L"_" + title + L"_" + nameCaption);
  if (auto setting = Settings::GetOrCreateObject("Stng/Prototype/Map/Name", nameSetting_, &GetModel().shapeName,
                                                 title, nameCaption))
    nameSetting_ = setting->GetId().Text();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->AddValueButtonWithTemplate(Text(L"Name"), nameSetting_, 0, nullptr);
  builder->PopColumnWidth();
  grid.NextRow();

  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  const Settings::SettingObjectPtr layer = GetCurrentMapLayer();
  builder->AddValueButtonWithTemplate(Text(L"Layer"), layer ? layer->GetId().Text() : std::string(), 0, nullptr);
  // With three points drawn this gives "4"; with no point yet, or no drawing, it gives "1". It is
  // worked out once, so points added later do not change the text of this screen object.
  pointOrder_ = std::to_wstring((drawing ? controller->GetPointCount() : 0) + 1);
  // Shows the number only: no command, and neither it nor its parts take the focus or a tap.
  CKP4ValueButtonControl* order = builder->AddValueTextButton(Text(L"Point Order"), eC_String(pointOrder_),
                                                              CGUICommandPtr(), nullptr);
  ShowOnly(*order);
  grid.NextRow();
  builder->AddCommandButton(Text(L"Add Point Absolute"), Applied(new Commands::SwitchToAddAbsolutePointCommand),
                            nullptr);
  builder->AddCommandButton(Text(L"Add Point Relative"), Applied(new Commands::SwitchToAddRelativePointScreen),
                            nullptr);
  grid.NextRow();
  endAsPolygon_ = builder->AddCommandButton(Text(L"End as Polygon"),
                                            Applied(ControllerAction(1, L"Do you want to close polygon?")), nullptr);
  builder->AddCommandButton(Text(L"End as Polyline"), Applied(ControllerAction(2, L"Do you want to close polyline?")),
                            nullptr);
  grid.NextRow();
  builder->AddCommandButton(Text(L"Cancel All Draw"), Applied(ControllerAction(3, L"Do you want to Cancel Draw?")),
                            nullptr);
  builder->PopColumnWidth();
  grid.Arrange();

  // Asks the controller again instead of relying on `drawing`, so construction succeeds only when
  // a drawing is active at this moment.
  if (!controller || !controller->IsDrawPolyActive()) throw std::runtime_error("Invalid controller");
}
