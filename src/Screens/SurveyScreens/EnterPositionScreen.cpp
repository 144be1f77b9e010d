/*
 * Edits a position as three value rows whose captions and number formats follow the model's
 * coordinate-system type. The constructor picks the rows, binds a run-time setting to a model
 * property for each of them, and then builds the buttons from the setting ids it collected. The
 * edited values therefore live in the model's properties, and the buttons reach them through the
 * settings. A label under the rows names the coordinate system.
 */
#include "Screens/SurveyScreens/EnterPositionScreen.h"

#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Settings/CustomSettings.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "Utils/Text/TextConversion.h"

namespace {

constexpr const char* kDistance = "Stng/Prototype/Distance";
constexpr const char* kLatitude = "Stng/Prototype/Latitude";
constexpr const char* kLongitude = "Stng/Prototype/Longitude";

// One line of the screen: the two texts are untranslated keys that go through Text() before use,
// and the prototype is the path of the setting that the row's own setting is created from.
struct Row {
  const wchar_t* caption;
  const wchar_t* editorTitle;
  const char* prototype;
};

// The rows by coordinate-system type; an unknown type edits the first coordinate three times.
std::vector<Row> RowsOf(int type) {
  switch (type) {
    case 1:
      return {{L"X", L"Enter X", kDistance}, {L"Y", L"Enter Y", kDistance}, {L"Z", L"Enter Z", kDistance}};
    case 2:
      return {{L"Latitude", L"Enter Lat", kLatitude},
              {L"Longitude", L"Enter Lon", kLongitude},
              {L"Altitude", L"Enter Alt", kDistance}};
    case 3:
      return {{L"North", L"Enter N", kDistance}, {L"East", L"Enter E", kDistance}, {L"Height", L"Enter H", kDistance}};
    case 4:
      return {{L"x", L"Enter x", kDistance}, {L"y", L"Enter y", kDistance}, {L"u", L"Enter u", kDistance}};
    // Three rows here as well: the constructor uses the row index on a three-element property
    // array, so a case must not return more than three.
    default:
      return {{L"Unknown", L"Unknown", kLatitude}, {L"Unknown", L"Unknown", kLatitude},
              {L"Unknown", L"Unknown", kLatitude}};
  }
}

eC_String Text(const wchar_t* text) {
  return Localization::Translate(eC_String(text), eC_String(L"Enter Position")).Text;
}

const bool registered = RegisterScreen(EnterPositionScreen::kScreenId, L"Enter Position", &CreateScreen<EnterPositionScreen>, 8, 0);

// Its openers hand it the position to edit with its system; the gallery hands it the board's
// place in WGS-84 as the base station's opener would, where without one it shows no system.
const bool galleryPosition = ShootStates::RegisterArrange(EnterPositionScreen::kScreenId, [] {
  // The system id is converted to storage order because that is the form the position carries.
  SCREEN_MODEL::PositionWithSystem position;
  position.first = 47.5;
  position.second = 19.0;
  position.third = 130.0;
  position.system = SCREEN_MODEL::Ids::ToStorageOrder(SCREEN_MODEL::Ids::kWgs84Geodetic);
  SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::EnterPositionModel>()->SetPosition(position);
});

}  // namespace

EnterPositionScreen::EnterPositionScreen(const ScreenCreateArgs& args)
    : BaseScreenWithModel<SCREEN_MODEL::EnterPositionModel>(args) {
  bottomLine = BottomLineButtons::MakeCancelApply();
  SCREEN_MODEL::EnterPositionModel& model = GetModel();
  const int type = model.GetCoordinateSystemType();
  // Types 1 to 4 have their own cases in RowsOf, and the two must agree: a type added there but
  // not here would show its captions while its three rows still edited the first coordinate.
  const bool known = type >= 1 && type <= 4;
  Settings::TModelProperty<double>* properties[] = {&model.first, known ? &model.second : &model.first,
                                                    known ? &model.third : &model.first};
  const std::wstring title = GetTitle().ToWide();
  const std::vector<Row> rows = RowsOf(type);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::wstring caption = Text(rows[i].caption).ToWide();
    const std::wstring editor = Text(rows[i].editorTitle).ToWide();
    // Known systems: "<title>_<title>_<editor title>", the title standing as the setting's caption
    // too; the unknown rows share one setting.
    const std::wstring middle = known ? title : caption;
    // With the title "T" and untranslated texts, type 3 gives "T_T_Enter N", "T_T_Enter E" and
    // "T_T_Enter H", while an unknown type gives "T_Unknown_Unknown" three times. The parts are
    // translated texts, so the id follows the language; take it from GetRowSettings() instead of
    // spelling it out.
    const std::string id = Util::WideToUtf8(title + L"_" + middle + L"_" + editor);
    const Settings::SettingObjectPtr setting =
        Settings::GetOrCreateObject(rows[i].prototype, id, properties[i], middle, editor);
    // The id reported by the setting is preferred; the built one stands in when no object came
    // back, so settings_ keeps one entry per row for the loop below to index.
    settings_.push_back(setting ? setting->GetId().Text() : id);
  }

  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows_.push_back(builder->AddValueButtonWithTemplate(Localization::TranslatedText(Text(rows[i].caption)),
                                                        settings_[i], 0, nullptr));
    grid.NextRow();
  }
  grid.UseZeroGap();
  builder->PopColumnWidth();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  const StylesGen::ILabel label = controlTemplates.GetLabelBold_Center();
  system_ = builder->AddLabelSized(
      Localization::TranslatedText(eC_String(Text(L"Coordinate System: ").ToWide() + model.GetCoordinateSystemName())),
      &label.Storage(), false);
  // The stored style is copied, changed and set back, so its other attributes stay as the template
  // gave them. The label is sized last, with the final text and style in place.
  TextStyleValues style = system_->GetStoredTextStyle();
  style.SetHorAlignment(1);
  system_->SetTextStyle(style);
  system_->SizeToText();
  builder->PopColumnWidth();
  grid.Arrange();
}

bool EnterPositionScreenRegistered() { return registered && galleryPosition; }
