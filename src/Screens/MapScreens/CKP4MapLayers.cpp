/*
 * Shows the current map's layers with a check box and an edit button each, and acts on the checked
 * ones. The same boxes serve three purposes: visibility, written to the map only through the apply
 * button; the choice of layers to empty; and the choice of two layers to localize. Row i belongs
 * to entry i of the layer list read by the constructor, and the methods that collect or write
 * layers rely on that match. Each change of a box comes back through Update, which decides whether
 * localizing is possible. Editing a layer first fills a model and temporary settings for the next
 * screen.
 */
#include "Screens/MapScreens/CKP4MapLayers.h"

#include <algorithm>
#include <stdexcept>

#include <boost/format.hpp>

#include "Commands/ConfirmationCommand.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Coordinates/Systems/CoordinateSystem.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapControl/Commands/MapScreenModelStorage.h"
#include "MapControl/MapData/DefaultMapStyle.h"
#include "MapControl/MapData/LayerVisibility.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/CoordSystems/LocalizationModel.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Holders/EditLayerScreenModel.h"
#include "Screens/Bases/ExceptionMessages.h"
#include "Screens/MapScreens/EditLayerSettings.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Colours/NamedColors.h"
#include "Utils/Logging/Log.h"

namespace {

using _MapAnticorruptionLayer_::LayerObject;
using _MapAnticorruptionLayer_::ToGuid;

const Localization::ContextTexts LayersText(L"Map Layers");

// Fetched anew for each operation and possibly null, so callers test it before use.
boost::shared_ptr<_MapAnticorruptionLayer_::CommandFactoryX> Factory() { return MapAccess::GetMapCommandFactory(); }

// The layer stores only the id of its system; the type comes from the description built from that
// id.
int SystemType(const LayerObject& layer) {
  return _MapAnticorruptionLayer_::CreateCoordSysDescription(ToGuid(layer.CoordSysID.Value)).GetType();
}

const bool registered = RegisterScreen(CKP4MapLayers::kScreenId, L"Map Layers", &CreateScreen<CKP4MapLayers>, 8, 0);

}  // namespace

CKP4MapLayers::CKP4MapLayers(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  // Rows get their positions before the map is read. The position equals the index in the layer
  // list and is also the number shown in the label, counted from 0.
  rows_.resize(kLayerCount);
  for (int i = 0; i < kLayerCount; ++i) rows_[std::size_t(i)].position = i;
  GridLayout& grid = builder->GetGrid();
  // Ten layer rows and the action row take the room of the usual top gap.
  grid.area.y1 -= kGridLift;

  auto factory = Factory();
  bool open = false;
  // Without an open map the rows are dropped and no controls are made. Later loops run over the
  // rows, so with none they never touch the layer list, which has not been read in this case.
  if (!factory || !MapAccess::ExecuteMapCommand(factory->GetCurMapCommands()->CheckConnection_CurMap(&open)) || !open) {
    rows_.clear();
    return;
  }
  // A failed read is turned into an empty list, so the code below can use the pointer without
  // testing it.
  if (!MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers_)) || !layers_)
    layers_ = boost::make_shared<std::vector<LayerObject>>();
  // A damaged map may hold fewer layers: a row for each one it has.
  rows_.resize(std::min<std::size_t>(rows_.size(), layers_->size()));

  // Two layers share a grid line, so the line ends after each odd index. Nine rows end lines after
  // indices 1, 3, 5 and 7, and the check after the loop closes the half-filled fifth.
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    AddLayerRow((*layers_)[i], rows_[i]);
    if (i % 2 == 1) grid.NextRow();
  }
  if (rows_.size() % 2 == 1) grid.NextRow();

  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  auto* confirm = new Commands::ConfirmationCommand(LayersText(L"Do you want to delete selected layers?").Text);
  // The action captures the screen and looks at the boxes when it runs, so it works on the
  // selection of that moment rather than on the one at construction.
  confirm->SetAction([this] { DeleteSelectedLayerContents(); });
  delete_ = builder->AddCommandButton(LayersText(L"Delete points from selected layers"), CGUICommandPtr(confirm));
  localize_ = builder->AddCommandButton(LayersText(L"Localize selected 2 layers"),
                                        CGUICommandPtr(new CCreateLocalizationCommand(this)));
  builder->PopColumnWidth();
  grid.Arrange();
  grid.UseSmallGap();

  bottomLine = BottomLineButtons::MakeCancelApply();
  // Visibility is written by this callback only; leaving with the cancel button discards the
  // changed boxes.
  bottomLine.right.command = CGUICommandPtr(new Commands::BackScreenCommand([this] { ApplyVisibility(); }));
  // Sets the localize button's first state from the visibility just loaded, as no box has reported
  // a change yet.
  Update(nullptr);
}

// The screen attached itself to each box as an observer, so it has to be taken off again before it
// goes away. Rows without a box have nothing to undo.
CKP4MapLayers::~CKP4MapLayers() {
  for (LayerRow& row : rows_)
    if (row.checkBox) row.checkBox->Detach(this);
}

void CKP4MapLayers::DoInitialize(CKP4BaseScreenDtoPtr dto) { CKP4BaseScreen::DoInitialize(dto); }

void CKP4MapLayers::AddLayerRow(const LayerObject& layer, LayerRow& row) {
  const float boxWidth = kCheckBoxWidth;
  // The label takes what is left of half the screen's width after the box, the edit button, the
  // spacers and the margins, so that two layers fit side by side.
  const float labelWidth = layout.GetButtonWidthHalf() - boxWidth - kEditButtonWidth - 2 * kSpacerWidth -
                           2 * layout.GetLeftBound();
  builder->PushColumnWidth(labelWidth);
  const std::wstring text =
      (boost::wformat(LayersText(L"%1%: %2%").Text.ToWide()) % row.position % layer.Name.Value).str();
  builder->AddLabelSized(Localization::TranslatedText(eC_String(text)), nullptr, true);
  builder->PopColumnWidth();
  builder->GetGrid().AddSpacer(kSpacerWidth, layout.GetButtonHeight());
  builder->PushColumnWidth(boxWidth);
  row.checkBox = builder->AddCheckBox(LayersText(L"Show"), nullptr);
  // Set before attaching, so loading the stored state does not notify the screen.
  row.checkBox->SetChecked(layer.State.Value);
  row.checkBox->Attach(this);
  builder->PopColumnWidth();
  // The arguments carry the layer's id and position to PrepareEditLayer, which runs as the
  // callback before the switch. The id is what finds the layer again; the position is only passed
  // on.
  auto* edit = new Commands::SwitchToScreen(
      kEditLayerScreenId, ScreenArgsPtr(new EditLayersArgs(ToGuid(layer.ID.Value), row.position)), Commands::kForward);
  edit->SetPreSwitchCallback(&CKP4MapLayers::PrepareEditLayer);
  row.editCommand = CGUICommandPtr(edit);
  builder->PushColumnWidth(kEditButtonWidth);
  row.editButton = builder->AddCommandButton(LayersText(L"Edit"), row.editCommand);
  builder->PopColumnWidth();
}

// Names each edit button by its layer position, for example "EditButton:3", so tests do not depend
// on the translated caption.
void CKP4MapLayers::CollectAutoTestObjects(AutoTests::AutoTestObjectMap& objects) {
  CKP4BaseScreen::CollectAutoTestObjects(objects);
  for (const LayerRow& row : rows_)
    if (row.editButton) objects["EditButton:" + std::to_string(row.position)] = row.editButton;
}

// Serves both as the observer callback and as a direct call, so the sender is ignored and the
// state is worked out from all boxes.
void CKP4MapLayers::Update(CGUIObject*) {
  // A box can report a change while rows are still being added, before the button exists.
  if (!localize_) return;
  GUID wgs84{};
  GUID local{};
  const bool pair = FindLocalizationPair(CollectCheckedLayers(), wgs84, local);
  localize_->SetDisabled(!pair);
  localize_->SetGrayedOut(!pair);
  localize_->InvalidateArea();
}

std::vector<GUID> CKP4MapLayers::CollectCheckedLayerIds() const {
  std::vector<GUID> ids;
  for (const LayerObject& layer : CollectCheckedLayers()) ids.push_back(ToGuid(layer.ID.Value));
  return ids;
}

// Returns copies in row order. The index is valid for both lists because the constructor never
// leaves more rows than layers.
std::vector<LayerObject> CKP4MapLayers::CollectCheckedLayers() const {
  std::vector<LayerObject> checked;
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].checkBox && rows_[i].checkBox->IsChecked()) checked.push_back((*layers_)[i]);
  return checked;
}

// Needs exactly two layers, one with a geodetic and one with a local system, in either order. Two
// geodetic layers fail: the second replaces the first in wgs84 and local stays empty.
bool CKP4MapLayers::FindLocalizationPair(const std::vector<LayerObject>& checked, GUID& wgs84, GUID& local) {
  // Cleared first because the localization command passes its own members, which may still hold
  // the pair of an earlier press.
  wgs84 = GUID{};
  local = GUID{};
  if (checked.size() != 2) return false;
  for (const LayerObject& layer : checked) {
    const int type = SystemType(layer);
    if (type == CS::kGeodeticSystemType) wgs84 = ToGuid(layer.ID.Value);
    if (type == CS::kLocalSystemType) local = ToGuid(layer.ID.Value);
  }
  return !(wgs84 == GUID{}) && !(local == GUID{});
}

void CKP4MapLayers::ApplyVisibility() {
  auto factory = Factory();
  if (!factory) return;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    // Works on a copy, so the list keeps the states as read. Every row is written, whether its box
    // was changed or not.
    LayerObject layer = (*layers_)[i];
    layer.State.Set(rows_[i].checkBox->IsChecked());
    // Each layer is written on its own: one failing write leaves the others to be written, and
    // is not reported.
    MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->UpdateLayer_CurMap(layer));
  }
}

void CKP4MapLayers::DeleteSelectedLayerContents() {
  const std::vector<GUID> ids = CollectCheckedLayerIds();
  auto factory = Factory();
  // With nothing checked no command is sent, so an empty id list never reaches the delete.
  if (ids.empty() || !factory) return;
  MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->DeleteContentsOfLayers_CurMap(ids));
}

// Reads the layer afresh by id instead of using the screen's list, then fills the edit screen's
// model and settings. An exception is how it refuses: wrong arguments, no factory, or an
// unreadable layer or style all throw.
void CKP4MapLayers::PrepareEditLayer(ScreenArgs* args) {
  auto* edit = dynamic_cast<EditLayersArgs*>(args);
  auto factory = Factory();
  if (!edit || !factory) throw std::runtime_error("Can't get layer");
  boost::shared_ptr<LayerObject> layer;
  if (!MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->ReadLayer(edit->layerId, &layer)) || !layer)
    throw std::runtime_error("Can't get layer");
  // The model and the temporary settings are only read by the edit layer screen, which every
  // press fills afresh: what a refused press left in them is overwritten before it is shown.
  if (ModelStorage* storage = Commands::GetMapScreenModelStorage()) {
    auto* model = SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::EditLayerScreenModel>(*storage);
    model->SetName(layer->Name.Value);
    model->SetLayerId(ToGuid(layer->ID.Value));
    model->SetLayerPosition(edit->layerPosition);
  }
  boost::shared_ptr<_MapAnticorruptionLayer_::MapStyleObject> style;
  // A layer without a style of its own is edited starting from the default one. A style id that
  // cannot be read is an error instead, so the defaults are not shown as if they were the layer's.
  if (layer->StyleID.Value.is_nil()) {
    MapControl::CreateDefaultMapStyle(style);
  } else if (!MapAccess::ExecuteMapCommand(
                 factory->GetMapStyleCommands()->ReadMapStyle_CurMap(layer->StyleID.Value, &style)) ||
             !style) {
    throw std::runtime_error("Can't get style");
  }
  unsigned char bytes[4];
  Util::WriteArgbAsRgba(style->Color.Value, bytes);
  // The colour is looked up as an opaque one. A half-transparent red, 0x80FF0000, becomes 255, 0,
  // 0, 128, and the last byte is then set to 255 so that it gets the same name as plain red.
  bytes[3] = 255;
  const Util::Rgba colour{bytes[0], bytes[1], bytes[2], bytes[3]};
  Settings::SetValueTextById(EditLayerSettings::kColor, Util::ColorToName(colour), 0);
  Settings::SetValueTextById(EditLayerSettings::kFont, style->Font.Value, 0);
  Settings::SetValueTextById(EditLayerSettings::kLineWidth, std::to_wstring(style->LineWidth.Value), 0);
  Settings::SetValueTextById(EditLayerSettings::kPreset, MapControl::GetLayerDrawingPresetName(*style), 0);
}

// Holds a plain pointer to the screen whose button carries the command, so the command must not be
// run after that screen is gone.
CKP4MapLayers::CCreateLocalizationCommand::CCreateLocalizationCommand(CKP4MapLayers* screen)
    : Commands::SwitchToScreen(kLocalizationScreenId, ScreenArgsPtr(), Commands::kForward), screen_(screen) {}

// The order matters: CanSwitch stores the pair of layers that PrepareModel uses, and a refusal
// there stops before the localization model is touched.
void CKP4MapLayers::CCreateLocalizationCommand::Do() {
  if (!CanSwitch() || !PrepareModel()) return;
  DoSwitch();
}

// Checks the boxes again at the press instead of relying on the button having been disabled, and
// tells the user what to select when the pair is not there.
bool CKP4MapLayers::CCreateLocalizationCommand::CanSwitch() {
  checked_ = screen_->CollectCheckedLayers();
  if (FindLocalizationPair(checked_, wgs84Layer_, localLayer_)) return true;
  ShowExceptionMessage(LayersText(L"Please select two layers for Local and WGS-84 control points!!!").Text.ToWide().c_str());
  return false;
}

// Must follow a successful CanSwitch, which sets both layer ids. It has no failing case, so the
// switch always goes ahead after it.
bool CKP4MapLayers::CCreateLocalizationCommand::PrepareModel() {
  // A fresh localization of the chosen pair: the points screen pairs them when it opens.
  SCREEN_MODEL::GetLocalizationModel().Start(wgs84Layer_, localLayer_);
  return true;
}

// Lets other code ask for the result of the registration, since the variable itself is visible
// only here.
bool MapLayersScreenRegistered() { return registered; }
