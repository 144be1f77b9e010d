/*
 * Builds the edit screen for one map point and moves data between its controls and the shared edit
 * point model. The constructor does nearly all the work: it presets the code model, binds name and
 * comment to settings, settles the layer choice, and only then computes the positions, because
 * they are expressed in the system of the model's layer. Code, typed-in position and shift are
 * edited on other screens, which get their data through shared program models and callbacks that
 * look the edit point model up again when they run. The layer choice lives in a setting and
 * reaches the model through TakeLayerChoice.
 */
#include "Screens/MapScreens/CKP4EditPoint.h"


#include "Commands/CommandWithHandler.h"
#include "Commands/MapCommands/PointCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Coordinates/CoordinateFormats.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "Core/Settings/CustomSettings.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/Translate.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "ScreenFramework/Binders/BindingCommand.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Codes/CodeModel.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Points/EnterPositionModel.h"
#include "ScreenModel/Points/MovePointModel.h"
#include "Screens/MapScreens/LayerChoice.h"
#include "Screens/MapScreens/PositionDifference.h"
#include "Screens/MapScreens/ViewPointDataCommands.h"
#include "Screens/Bases/CoordinateRows.h"
#include "Utils/Text/TextConversion.h"

namespace {

using SCREEN_MODEL::EditPointModel;
using SCREEN_MODEL::GetProgramScreenModel;

const eC_String kContext(L"Edit Point");

Localization::TranslatedText Text(const wchar_t* text) { return Localization::Translate(eC_String(text), kContext); }

CGUICommandPtr Switch(int screenId) {
  return CGUICommandPtr(new Commands::SwitchToScreen(screenId, ScreenArgsPtr(), Commands::kForward));
}

// The code screen edits the point's own code record; the point's code is not added to the lists
// nor kept in step with the library.
void PresetCodeModel(const EditPointModel& model) {
  // The code model is shared by the whole program, so the point's keys, the current name and the
  // flag are set before the two calls below; otherwise those would run on what an earlier user of
  // the model left there.
  SCREEN_MODEL::CodeModel* codes = GetProgramScreenModel<SCREEN_MODEL::CodeModel>();
  codes->surveyCodeKeys = model.GetCodeSettings();
  codes->currentCodeName = Util::WideToUtf8(Settings::GetValueTextById(model.GetCodeSettings().CodeName));
  codes->syncSurveyCode = false;
  codes->RefreshCodes();
  codes->SyncFavouriteCodes();
}

// Meaningful only while the new screen is being constructed, when the manager's current screen is
// still the one being left. Without a manager or a current screen the answer is false, which
// counts as a fresh entry.
bool ComingBackFrom(int screenId) {
  CKP4ScreenManager* manager = CKP4ScreenManager::Instance();
  const CKP4BaseScreen* from = manager ? manager->GetCurrentScreen() : nullptr;
  return from && from->GetScreenId() == screenId;
}

// The value itself is not read; initialising it at program start is what registers the screen with
// the factory.
const bool registered = RegisterScreen(CKP4EditPoint::kScreenId, L"Edit Point", &CreateScreen<CKP4EditPoint>, 8, 0);

}  // namespace

CKP4EditPoint::CKP4EditPoint(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  EditPointModel& model = GetModel();
  PresetCodeModel(model);
  bottomLine = BottomLineButtons::MakeBackApplyVariant2();

  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  builder->AddCommandButton(Text(L"Previous"), CGUICommandPtr(new Commands::PreviousPoint), nullptr);
  builder->AddCommandButton(Text(L"Next"), CGUICommandPtr(new Commands::NextPoint), nullptr);
  // This command takes the point's id as the screen is built, whereas the Previous and Next
  // commands are given none.
  builder->AddCommandButton(Text(L"View Data"),
                            CGUICommandPtr(new Commands::SwitchToViewPointDataScreenCommand(model.GetPointId())),
                            nullptr);
  builder->AddCommandButton(Text(L"Survey Again"), CGUICommandPtr(new Commands::SurveyAgain), nullptr);
  builder->PopColumnWidth();
  grid.SetRowGapSmall();
  grid.NextRow();

  const std::wstring title = GetTitle().ToWide();
  const std::wstring nameCaption = Text(L"Name").Text.ToWide();
  // The setting's name is put together from the displayed texts: title "Edit Point" and caption
  // "Name" give "Edit Point_Edit Point_Name".
  nameSetting_ = Util::WideToUtf8(title + L"_" + title + L"_" + nameCaption);
  // The setting is tied to model.Name by address, so the field has to outlive that use. The button
  // below is bound by id, so the object's own id replaces the built name; if no object comes back,
  // the built name stays.
  if (auto setting = Settings::GetOrCreateObject("Stng/Prototype/Map/Name", nameSetting_, &model.Name, title,
                                                 nameCaption))
    nameSetting_ = setting->GetId().Text();
  // The point's id is part of the name, so the layer choice of one point is not taken for that of
  // another.
  layerSetting_ = "MapLayer_" + Util::WideToUtf8(SCREEN_MODEL::Ids::BracedText(SCREEN_MODEL::Ids::ToStorageOrder(
                                    model.GetPointId())));
  // The choice keeps the layer's item text (an item that matches no entry would show the bare
  // identity); the model takes the choice when the screen is left.
  // Back from the list of layers the choice stands; on any other way in the choice shows the
  // model's layer.
  const bool back = ComingBackFrom(BindingCommand::kListEditorScreen);
  // The returned id replaces the requested one, and TakeLayerChoice and the Layer button below
  // both read the choice through it.
  layerSetting_ = MapScreenStuff::MakeLayerChoice(layerSetting_, model.Layer.GetValue(), back);
  // A layer just picked must be in the model before ComputePositions runs further down, or the
  // positions would still be shown in the previous layer's system.
  if (back) TakeLayerChoice();
  builder->PushColumnWidth(layout.GetButtonWidthOneThird());
  builder->AddValueButtonWithTemplate(Text(L"Name"), nameSetting_, 0, nullptr);
  auto* chooser = new BindingCommand();
  chooser->SetSettingId(layerSetting_);
  builder->AddValueTextButton(Text(L"Layer"), eC_String(MapScreenStuff::ChosenLayerName(layerSetting_)), CGUICommandPtr(chooser), nullptr);
  builder->AddMenuButton(Text(L"Antenna"), kAntennaScreenId);
  builder->PopColumnWidth();
  grid.SetRowGapSmall();
  grid.NextRow();

  const std::wstring commentCaption = Text(L"Comment").Text.ToWide();
  commentSetting_ = Util::WideToUtf8(title + L"_" + title + L"_" + commentCaption);
  if (auto setting = Settings::GetOrCreateObject("Stng/Prototype/ShapeDescription/Comment", commentSetting_,
                                                 &model.Comment, title, commentCaption))
    commentSetting_ = setting->GetId().Text();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->AddValueButtonWithTemplate(Text(L"Code"), model.GetCodeSettings().CodeName, kCodeScreenId, nullptr);
  builder->AddValueButtonWithTemplate(Text(L"Comment"), commentSetting_, 0, nullptr);
  grid.SetRowGapSmall();
  grid.NextRow();
  // The switch is queued only if PrepareTypeIn has filled the enter-position model; with no point
  // or no record a press does nothing. The handler captures nothing and fetches the model at the
  // moment of the press.
  builder->AddCommandButton(Text(L"Type-in-Position"), CGUICommandPtr(new Commands::CommandWithHandler([] {
                              if (PrepareTypeIn(*GetProgramScreenModel<EditPointModel>()))
                                CGUICommandHandler::Instance().AddCommand(Switch(kEnterPositionScreenId));
                            })),
                            nullptr);
  builder->AddMenuButton(Text(L"Move Point"), kMovePointScreenId);
  builder->PopColumnWidth();
  grid.NextRow();
  // The callback outlives this constructor and may run while another screen is shown, so it
  // captures no pointer to this screen and asks for the model when called.
  GetProgramScreenModel<SCREEN_MODEL::MovePointModel>()->SetMoveCallback(
      [](const SCREEN_MODEL::MovePointModel::MoveVector& vector) {
        GetProgramScreenModel<EditPointModel>()->MovePoint(vector);
      });

  positions_ = ComputePositions(model);
  grid.UseZeroGap();
  // Half-height rows: target, actual, difference and the system fit above the bottom line.
  builder->PushRowHeight(layout.GetButtonHeightHalf());
  // Three rows appear only if both positions could be converted. Otherwise one row shows the
  // target if it is valid, else the actual position; if neither is valid that row is still added,
  // marked as invalid.
  if (positions_.target.valid && positions_.actual.valid) {
    AddPositionRow(L"Target", positions_.target);
    AddPositionRow(L"Actual", positions_.actual);
    AddBlock(L"Difference", positions_.difference);
  } else {
    AddPositionRow(L"Position", positions_.target.valid ? positions_.target : positions_.actual);
  }
  const StylesGen::ILabel blue = controlTemplates.GetLabelBoldSmallBlue();
  SurveyScreens::CoordinateSystemRow system;
  SurveyScreens::AddCoordinateSystemRow(*builder, Text(L"Coordinate System"), layout.GetButtonWidthOneThird(), system,
                                        &blue.Storage());
  // One converted position is enough to name the system, since both are converted into the same
  // one. Both fields must be set before Refresh at the end.
  system.valid = positions_.target.valid || positions_.actual.valid;
  system.text = positions_.systemName;
  builder->PopRowHeight();
  grid.NextRow();
  grid.Arrange();
  system.Refresh();
}

void CKP4EditPoint::OnDeactivate() {
  TakeLayerChoice();
  BaseScreenWithModel::OnDeactivate();
}

// The chosen item's text is parsed into an id and brought into storage order, the form the model's
// layer field holds. A text that gives a nil id leaves the model's layer unchanged. It needs
// layerSetting_ to be set already, and runs both on return from the layers list and when the
// screen is left.
void CKP4EditPoint::TakeLayerChoice() {
  const std::wstring chosen = Settings::GetValueTextById(layerSetting_);
  const GUID id = SCREEN_MODEL::Ids::GuidOfText(chosen);
  if (!SCREEN_MODEL::Ids::IsNil(id)) GetModel().Layer.SetValue(SCREEN_MODEL::Ids::ToStorageOrder(id));
}

void CKP4EditPoint::AddPositionRow(const wchar_t* caption, const Block& block) {
  const StylesGen::ILabel blue = controlTemplates.GetLabelBoldSmallBlue();
  SurveyScreens::CoordinateRow row;
  SurveyScreens::AddCoordinateRow(*builder, Text(caption), layout.GetButtonWidthQuarter(), row, &blue.Storage());
  row.valid = block.valid;
  row.texts = block.texts;
  row.Refresh();
  builder->GetGrid().NextRow();
}

// An invalid block keeps its caption, grayed out, and three empty labels, so the row has the same
// four columns either way.
void CKP4EditPoint::AddBlock(const wchar_t* caption, const Block& block) {
  const StylesGen::ILabel blue = controlTemplates.GetLabelBoldSmallBlue();
  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  CKP4LabelControl* label = builder->AddLabelSized(Text(caption), &blue.Storage(), false);
  label->SetGrayedOut(!block.valid);
  for (const std::wstring& text : block.texts)
    builder->AddLabelSized(Localization::TranslatedText(eC_String(block.valid ? text : std::wstring())), &blue.Storage(),
                           false);
  builder->PopColumnWidth();
  builder->GetGrid().NextRow();
}

// Converts each target or survey record into the layer's system and derives the difference from
// the results. If several records share a kind, the last one decides: when a first target record
// converts and a second fails, the target ends up invalid.
CKP4EditPoint::Positions CKP4EditPoint::ComputePositions(EditPointModel& model) {
  Positions positions;
  if (SCREEN_MODEL::Ids::IsNil(model.GetPointId())) return positions;
  const GUID display = model.GetLayerCoordSysId();
  int type = 2;
  for (const _MapAnticorruptionLayer_::CoordObject& record : model.GetCoordinates()) {
    Block* block = nullptr;
    if (record.CoordsType.Value == _DB_Specs_::e_Target) block = &positions.target;
    else if (record.CoordsType.Value == _DB_Specs_::e_Survey) block = &positions.actual;
    // Records of other kinds are passed over and affect neither the blocks nor the system name.
    if (!block) continue;
    const GUID source = SCREEN_MODEL::Ids::FromStorageOrder(record.CoordSysID.Value);
    // The results are collected in a local block, so a conversion that fails halfway leaves no
    // mixed values in the position shown.
    Block converted;
    int outType = 2;
    std::wstring sourceName;
    std::wstring targetName;
    // The first call yields the numbers the difference is computed from, the second the formatted
    // texts for the rows. Both must succeed; if the first fails, the second is not tried.
    if (!ConvertByIdsWithNames(record.R1.Value, record.R2.Value, record.R3.Value, source, display,
                               converted.values[0], converted.values[1], converted.values[2], outType, sourceName,
                               targetName) ||
        !ConvertAndFormatCoordinates(record.R1.Value, record.R2.Value, record.R3.Value, source, display,
                                     converted.texts[0], converted.texts[1], converted.texts[2], sourceName,
                                     targetName)) {
      block->valid = false;
      continue;
    }
    converted.valid = true;
    *block = converted;
    // The type and name are kept only from a successful conversion. They are the same for both
    // kinds of record in that they describe the one display system.
    type = outType;
    positions.systemName = targetName;
  }
  if (positions.target.valid && positions.actual.valid) {
    // The difference is taken from the unrounded values, not the displayed texts, and the system's
    // type tells the calculation how to read them.
    const MapScreenStuff::Triple difference =
        MapScreenStuff::PositionDifference(type, positions.target.values, positions.actual.values);
    positions.difference.valid = true;
    positions.difference.values = difference;
    // Three lengths in the user's length unit, whatever the display system's type.
    FormatCoordinateText(difference[0], difference[1], difference[2], positions.difference.texts[0],
                         positions.difference.texts[1], positions.difference.texts[2], 1, true);
  }
  return positions;
}

bool CKP4EditPoint::PrepareTypeIn(EditPointModel& model) {
  if (SCREEN_MODEL::Ids::IsNil(model.GetPointId()) || model.GetCoordinates().empty()) return false;
  // The typing starts from the point's first record, whatever its kind.
  const _MapAnticorruptionLayer_::CoordObject& first = model.GetCoordinates().front();
  SCREEN_MODEL::PositionWithSystem position;
  position.first = 0;
  position.second = 0;
  position.third = 0.1;
  const GUID target = model.GetLayerCoordSysId();
  position.system = SCREEN_MODEL::Ids::ToStorageOrder(target);
  // The conversion writes into separate variables, which are copied only on success, so a failed
  // attempt cannot disturb the starting values set above.
  double x = 0;
  double y = 0;
  double z = 0;
  if (ConvertCoordinates(first.R1.Value, first.R2.Value, first.R3.Value,
                         SCREEN_MODEL::Ids::FromStorageOrder(first.CoordSysID.Value), target, x, y, z)) {
    position.first = x;
    position.second = y;
    position.third = z;
  }
  SCREEN_MODEL::EnterPositionModel* enter = GetProgramScreenModel<SCREEN_MODEL::EnterPositionModel>();
  // Position and handler must both be in place before the caller switches to the enter-position
  // screen. A failed conversion still counts as prepared and returns true.
  enter->SetPosition(position);
  // The confirmed position comes back together with its system and goes to the model as the chosen
  // coordinate; the handler holds no reference to the model passed in here.
  enter->SetApplyHandler([](const SCREEN_MODEL::PositionWithSystem& entered) {
    GetProgramScreenModel<EditPointModel>()->SetChosenCoordinate(entered);
  });
  return true;
}
