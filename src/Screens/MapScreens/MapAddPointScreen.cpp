/*
 * Lays out the form for a new map point and ties its inputs to the program's AddPointModel. The
 * name, comment, position source and coordinate text are bound to model properties through
 * run-time settings. A source button first writes its item into PositionSource and then hands on
 * the command, if there is one, that obtains a position. The callbacks of those commands put the
 * result into the model, so the model carries the data between this screen, the points list and
 * the entry screen.
 */
#include "Screens/MapScreens/MapAddPointScreen.h"


#include "Commands/CommandWithHandler.h"
#include "Commands/MapCommands/AddPointCommands.h"
#include "Commands/SettingEdits/SettingEditCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Choices/AdvancedChoices.h"
#include "Controls/Choices/CKP4RadioButtonControl2.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Settings/CustomSettings.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Map/KP4AllPointsScreenModel.h"
#include "Screens/MapScreens/PointRows.h"
#include "Settings/Views/ValueTextFunctions.h"
#include "Utils/Text/TextConversion.h"

namespace {

using SCREEN_MODEL::AddPointModel;
using SCREEN_MODEL::GetProgramScreenModel;

const eC_String kContext(L"Add Point");
const char kSourcePrototype[] = "Stng/Maps/Point/GetPoint";
const char kSourceItems[] = "Stng/Prototype/Map/CoordSource";

// The context is fixed, so the texts are looked up under "Add Point" also when the screen was
// opened as 190.
Localization::TranslatedText Text(const wchar_t* text) { return Localization::Translate(eC_String(text), kContext); }

// The list's choice returns to 189 also when the screen was opened as 190: both show one model.
CGUICommandPtr FromListCommand() {
  // Neither callback captures the screen: each fetches its model when it runs, so the chosen point
  // can be delivered without a pointer to the screen that asked for it.
  return CGUICommandPtr(new Commands::SwitchToPointsListCommand([] {
    auto* points = GetProgramScreenModel<SCREEN_MODEL::KP4AllPointsScreenModel>();
    points->SetSelectionRequest(Text(L"Select Position").Text.ToWide(), MapAddPointScreen::kScreenId,
                                Text(L"Select").Text.ToWide(),
                                [](const GUID& id) { GetProgramScreenModel<AddPointModel>()->SetPositionFromPoint(id); },
                                true, false);
  }));
}

// Screen 89 starts from the model's position in the survey layer's system and hands the typed
// one back to the model.
CGUICommandPtr TypeInCommand() {
  auto start = [] {
    Commands::EnterPositionRecord record;
    const AddPointModel& model = *GetProgramScreenModel<AddPointModel>();
    SCREEN_MODEL::PositionWithSystem position;
    if (model.ConvertToSurveyLayerSystem(model.GetPosition(), position)) {
      record.coordinates = {{position.first, position.second, position.third}};
    } else {
      // No position could be converted, so the entry starts from fixed numbers instead of what the
      // failed call left in the triple.
      record.coordinates = {{0.0, 0.0, 0.1}};
    }
    // The model's position carries its system id in storage order, the command's record does not.
    // This conversion and the reverse one in `take` belong together; dropping one of them would
    // hand on an id with its bytes in the wrong order.
    record.coordinateSystemId = SCREEN_MODEL::Ids::FromStorageOrder(position.system);
    return record;
  };
  // The three numbers mean something only in the system they were typed in, so its id is handed to
  // the model together with them.
  auto take = [](const Commands::EnterPositionRecord& typed) {
    SCREEN_MODEL::PositionWithSystem position;
    position.first = typed.coordinates[0];
    position.second = typed.coordinates[1];
    position.third = typed.coordinates[2];
    position.system = SCREEN_MODEL::Ids::ToStorageOrder(typed.coordinateSystemId);
    GetProgramScreenModel<AddPointModel>()->SetPositionFromSystem(position);
  };
  return Commands::MakeEnterPositionCommand(start, take);
}

// Registration is a side effect of initialising these constants, so no function here has to be
// called for it.
const bool registered = RegisterScreen(MapAddPointScreen::kScreenId, L"Add Point", &CreateScreen<MapAddPointScreen>, 8, 0);
const bool registeredAbsolute =
    RegisterScreen(MapAddPointScreen::kAbsoluteScreenId, L"Add Absolute Point", &CreateScreen<MapAddPointScreen>, 8, 0);

}  // namespace

MapAddPointScreen::MapAddPointScreen(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  AddPointModel& model = GetModel();
  // The code settings are preset before AddCodeAndCommentRow builds its row over them further
  // down.
  MapScreenStuff::PresetCodeModelFromAddPoint(model.GetCodeSettings());
  // The point is stored under the name as typed: the model's apply runs the store step.
  bottomLine = BottomLineButtons::MakeBackWith(
      Text(L"Create").Text,
      CGUICommandPtr(new Commands::ApplySettingsCommand(CGUICommandPtr(new Commands::SwitchToScreenCommand(
          Commands::HistoryEntry{kMapScreenId, ScreenArgsPtr()}, Commands::kForward)))));

  GridLayout& grid = builder->GetGrid();
  grid.UseSmallGap();
  // Each width pushed needs its pop: half width holds for the two-column rows down to the first
  // two sources, whole width for the map source and the position.
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  const std::wstring title = GetTitle().ToWide();
  nameSetting_ = MapScreenStuff::AddNameAndLayerRow(*builder, title, Text(L"Name"), Text(L"Layer"), &model.Name);
  grid.SetRowGapSmall();
  grid.NextRow();
  commentSetting_ = MapScreenStuff::AddCodeAndCommentRow(*builder, title, Text(L"Code"), model.GetCodeSettings(),
                                                         Text(L"Comment"), &model.Comment);
  grid.NextRow();

  builder->BeginRadioGroup();
  // The three sources are the items of a run-time setting over the source property, made after
  // the catalogue's choice of a point's source: a choice writes the property through it.
  const std::wstring sourceCaption = L"Coordinate Source";
  // With the title "Add Point" this gives "Add Point_Add Point_Coordinate Source". The name is
  // only a proposal: once the setting exists, its own id replaces it. AddSource looks its items up
  // under that id, so this step has to come before the three buttons are added.
  sourceSetting_ = Util::WideToUtf8(title + L"_" + title + L"_" + sourceCaption);
  if (auto setting = Settings::GetOrCreateObject(kSourcePrototype, sourceSetting_, &model.PositionSource, title,
                                                 sourceCaption))
    sourceSetting_ = setting->GetId().Text();
  sources_[0] = AddSource(L"Copy Position from List", L"FromList", FromListCommand());
  sources_[1] = AddSource(L"Type-in Position", L"TypeIN", TypeInCommand());
  grid.NextRow();
  builder->PopColumnWidth();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  // Only the source changes; the model then takes the map's position itself.
  sources_[2] = AddSource(L"Take Current Map Value", L"FromCurMap", CGUICommandPtr());
  // It opens no screen: no arrow points on.
  if (sources_[2]) {
    sources_[2]->SetShowArrow(false);
    sources_[2]->SetShowArrowBeforeCheckbox(false);
  }
  grid.SetRowGapLarge();
  grid.NextRow();

  // The position's 34 px type is taller than the half-height row it stands in.
  const int positionFont = static_cast<int>(FontResource_t_FromString(L"INV_FNT_34_BOLD"));
  builder->PushRowHeight(RowHeightForFont(positionFont, layout.GetButtonHeightHalf()));
  const std::wstring positionCaption = L"CoordSystemLabelId";
  // The label shows the setting over the model's CoordinateText, so the screen does not write the
  // text itself when a source changes the position.
  positionSetting_ = Util::WideToUtf8(title + L"_" + title + L"_" + positionCaption);
  if (auto setting = Settings::GetOrCreateObject("Stng/Prototype/Map/Name", positionSetting_, &model.CoordinateText,
                                                 title, positionCaption))
    positionSetting_ = setting->GetId().Text();
  const StylesGen::ILabel centred = controlTemplates.GetLabelValue_Center();
  positionLabel_ = builder->AddBoundLabel(positionSetting_, &centred.Storage());
  if (positionLabel_) {
    // The stored style is read, given the new font and set again, so that its other values are
    // kept.
    TextStyleValues style = positionLabel_->GetStoredTextStyle();
    style.SetFont(positionFont);
    positionLabel_->SetTextStyle(style);
  }
  builder->PopRowHeight();
  builder->PopColumnWidth();
  grid.Arrange();
}

// `source` is the untranslated item name that goes into the model, `caption` the text to translate
// for the button. `then` may be empty when choosing the source is all there is to do.
CKP4AdvancedRadioButtonControl* MapAddPointScreen::AddSource(const wchar_t* caption, const wchar_t* source,
                                                             const CGUICommandPtr& then) {
  const std::wstring item = source;
  // For "FromList" the item looked up is "Stng/Prototype/Map/CoordSource/FromList". If there is
  // none the button gets the null id, and its command still writes the source.
  const Settings::SettingObjectPtr choice =
      Settings::GetEnumeratorById(sourceSetting_, std::string(kSourceItems) + "/" + Util::WideToUtf8(item));
  // The press comes after this method has returned, so the handler holds its own copies of the
  // item and the command. It writes the source first; the model therefore knows which source
  // applies before the follow-up command delivers a position.
  auto* choose = new Commands::CommandWithHandler([item, then] {
    GetProgramScreenModel<AddPointModel>()->PositionSource.SetValue(item);
    if (then) CGUICommandHandler::Instance().AddCommand(then);
  });
  CKP4AdvancedRadioButtonControl* button = builder->AddAdvancedRadioCommandButton(
      Text(caption), builder->GetRadioGroup(), choice ? std::string(choice->GetId().Text()) : Settings::kNullId,
      CGUICommandPtr(choose));
  // The mark is set from the model's present source, so a choice made earlier shows again when the
  // screen is rebuilt.
  if (button && GetModel().PositionSource.GetValue() == item) button->GetRadioMark()->Select();
  return button;
}
