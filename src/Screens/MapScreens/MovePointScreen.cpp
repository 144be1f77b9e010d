/*
 * Builds the page on which a point's shift is entered, as three rows of two values. Each value
 * gets a setting object made from a distance or angle prototype and bound to a property of the
 * screen's model, so the buttons edit the model through their settings.
 */
#include "Screens/MapScreens/MovePointScreen.h"

#include "Controls/Buttons/ValueButtons.h"
#include "Core/Settings/CustomSettings.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Utils/Text/TextConversion.h"

namespace {

constexpr const char* kDistance = "Stng/Prototype/Distance";
constexpr const char* kAngle = "Stng/Prototype/Angle";

const Localization::ContextTexts Text(L"Move Point");

const bool registered = RegisterScreen(MovePointScreen::kScreenId, L"Move Point", &CreateScreen<MovePointScreen>, 8, 0);

}  // namespace

MovePointScreen::MovePointScreen(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  bottomLine = BottomLineButtons::MakeCancelApply();
  // Only the caption of the right button is replaced; the rest of the cancel and apply line stays
  // as made.
  bottomLine.right.caption = Localization::Translate(eC_String(L"Move"), eC_String(L"Bottom Line")).Text;

  SCREEN_MODEL::MovePointModel& model = GetModel();
  struct Row {
    const wchar_t* caption;
    const char* prototype;
    Settings::TModelProperty<double>* property;
  };
  // The order fills the grid from left to right: North, East and Up in the left column, and beside
  // them the two angles and the horizontal distance.
  const Row rows[] = {{L"North", kDistance, &model.north},
                      {L"Hor. Angle", kAngle, &model.horizontalAngle},
                      {L"East", kDistance, &model.east},
                      {L"Hor. Distance", kDistance, &model.horizontalDistance},
                      {L"Up", kDistance, &model.up},
                      {L"Vert. Angle", kAngle, &model.verticalAngle}};
  const std::wstring title = GetTitle().ToWide();
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  int column = 0;
  for (const Row& row : rows) {
    const std::wstring caption = Text(row.caption).Text.ToWide();
    // "<title>_<title>_<caption>": one setting per row, shared by every showing of the screen.
    const std::string id = Util::WideToUtf8(title + L"_" + title + L"_" + caption);
    // With the title T, the North row asks for the id "T_T_North". The property pointer leads into
    // the model, so the setting works on the model's own value.
    const Settings::SettingObjectPtr setting =
        Settings::GetOrCreateObject(row.prototype, id, row.property, title, caption);
    // The object's own id is preferred; the composed one serves when no object was returned.
    settings_.push_back(setting ? setting->GetId().Text() : id);
    builder->AddValueButtonWithTemplate(Text(row.caption), settings_.back(), 0, nullptr);
    // The count is raised before the test, so the row ends after the second, fourth and sixth
    // value.
    if (++column % 2 == 0) grid.NextRow();
  }
  builder->PopColumnWidth();
  grid.Arrange();
}

