/*
 * Edits one map layer: its name, coordinate system and drawing style. The layer is identified by
 * the shared edit layer model, which must hold its id before the screen is built. Edits collect
 * outside the screen: the name in the model, the system among the favourites, and colour, font,
 * line width and preset in settings. "Apply" goes back and runs ApplyLayerEdits(), which reads the
 * layer afresh and writes all of these into it and its style.
 */
#include "Screens/MapScreens/CKP4EditLayer.h"

#include <stdexcept>

#include <boost/make_shared.hpp>
#include <boost/uuid/random_generator.hpp>

#include "Controls/Buttons/ValueButtons.h"
#include "Commands/SwitchToScreen.h"
#include "Enumerations/StyleEnumerations.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Settings/SettingValueReaders.h"
#include "Localization/Translate.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/LayerObject.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/MapStyleObject.h"
#include "MapControl/Commands/MapScreenModelStorage.h"
#include "MapControl/MapData/DefaultMapStyle.h"
#include "ScreenFramework/Binders/BindingCommand.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenModel/Holders/EditLayerScreenModel.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "KeyboardCore/Converters/CKP4TextConverter.h"
#include "KeyboardCore/State/KeyboardEditorState.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/MapScreens/EditLayerSettings.h"
#include "Screens/MapScreens/MapScreensMemory.h"
#include "Screens/MapScreens/MapsScreenRows.h"
#include "Utils/Colours/NamedColors.h"

namespace {

using _MapAnticorruptionLayer_::LayerObject;
using _MapAnticorruptionLayer_::MapStyleObject;

const eC_String kContext(L"Edit Layer");
constexpr int kCoordinateSystemScreenId = 61;

Localization::TranslatedText EditText(const wchar_t* text) { return Localization::Translate(eC_String(text), kContext); }

// Null when there is no model storage. Callers test the result before they use it.
SCREEN_MODEL::EditLayerScreenModel* Model() {
  ModelStorage* storage = Commands::GetMapScreenModelStorage();
  return storage ? SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::EditLayerScreenModel>(*storage) : nullptr;
}

// The presets' two drawing flags, by name.
bool FindPreset(const std::wstring& name, bool& first, bool& second) {
  // Returns whether the name is known. "All" sets both flags and "Contour" clears both; for any
  // other name the flags keep the values they came with.
  if (name == L"All") {
    first = second = true;
    return true;
  }
  if (name == L"Contour") {
    first = second = false;
    return true;
  }
  return false;
}

// The screen is rebuilt on the way back from the system screens and from itself. The history's
// entry before the screen being left tells it: the keyboard opened from here (entry before it:
// this screen) leaves a favourite just chosen as it is, the layers screen does not.
bool ComingBackFromSystemChoice() {
  CKP4ScreenManager* manager = CKP4ScreenManager::Instance();
  if (!manager) return false;
  const int id = manager->GetPreviousScreen().screenId;
  // Coming from the favourites screen gives true, so the system just picked there survives the
  // rebuild. Coming from the layers screen gives false, and the layer's own system is selected
  // again.
  return id == kCoordinateSystemScreenId || id == CKP4EditLayer::kScreenId || id == MapScreenStuff::kFavoritesScreenId;
}

// The list editor on the setting, each entry dressed by the decorator.
CGUICommandPtr DecoratedChooser(const char* settingId, const ISettingEditorScreen::ButtonCallback& decorator) {
  auto* chooser = new BindingCommand();
  chooser->SetSettingId(settingId);
  chooser->SetCallback(decorator);
  return CGUICommandPtr(chooser);
}

const bool registered = RegisterScreen(CKP4EditLayer::kScreenId, L"Edit Layer", &CreateScreen<CKP4EditLayer>, 8, 0);

// The editor only ever opens on the layer the layers screen chose: the gallery draws it on the
// current map's first layer.
const bool arranged = ShootStates::RegisterArrange(CKP4EditLayer::kScreenId, [] {
  SCREEN_MODEL::EditLayerScreenModel* model = Model();
  auto factory = MapAccess::GetMapCommandFactory();
  boost::shared_ptr<std::vector<LayerObject>> layers;
  // The order of the tests matters: model and factory are checked before the command is made, and
  // the set is checked for null before it is asked whether it is empty.
  if (!model || !factory ||
      !MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)) || !layers ||
      layers->empty())
    throw std::runtime_error("the current map has no layer");
  const LayerObject& first = layers->front();
  // Fills the same model the constructor reads from. Position 0 belongs to the layer taken from
  // the front of the set.
  model->SetLayerId(_MapAnticorruptionLayer_::ToGuid(first.ID.Value));
  model->SetName(first.Name.Value);
  model->SetLayerPosition(0);
});

}  // namespace

CKP4EditLayer::CKP4EditLayer(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  SCREEN_MODEL::EditLayerScreenModel* model = Model();
  auto factory = MapAccess::GetMapCommandFactory();
  boost::shared_ptr<LayerObject> layer;
  // A missing model, a failed read and a read without a layer all end in the same exception, so
  // below this point model, factory and layer can be used without further checks.
  if (!model || !factory ||
      !MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->ReadLayer(model->GetLayerId(), &layer)) || !layer)
    throw std::runtime_error("Can't find layer");

  GridLayout& grid = builder->GetGrid();
  // Leaves the left bound free on both sides: a screen 480 wide with a bound of 10 gives a column
  // of 460.
  builder->PushColumnWidth(GetWidth() - 2 * layout.GetLeftBound());
  // The keyboard's arguments are set before the button that opens the keyboard is added, so they
  // are in place whenever it is pressed.
  PrepareNameEditor();
  builder->AddValueTextSwitchButton(EditText(L"Layer Name"), eC_String(model->GetName()), kKeyboardScreenId);
  grid.SetRowGapNormal();
  grid.NextRow();
  // On the way in the layer's own system is selected among the favourites; on the way back from
  // choosing one the choice stays.
  CoordinateSystemsManager* systems = MapScreenStuff::GetMapScreensCoordSystems();
  if (systems && !ComingBackFromSystemChoice()) {
    // Selecting the layer's system here also sets what ApplyLayerEdits() later compares with the
    // layer. If the user picks no other favourite, the selection still matches the layer's own.
    _MapAnticorruptionLayer_::SelectLayerCoordSystemAsFavorite(*systems, *layer);
    systems->SetReturnScreen(kScreenId);
    systems->SetAllowNoTransformation(true);
  }
  // Read only after the selection above, so the caption names the favourite that is now current.
  // With no name to show, the button reads "WGS84".
  const std::wstring systemName = MapScreenStuff::SelectedFavoriteName();
  builder->AddValueTextSwitchButton(EditText(L"Layer coordinate system"),
                                    systemName.empty() ? EditText(L"WGS84").Text : eC_String(systemName),
                                    MapScreenStuff::kFavoritesScreenId);
  grid.SetRowGapNormal();
  grid.NextRow();
  builder->PopColumnWidth();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  // Opens the list of the colour setting with every entry passed to the decorator, which paints it
  // in the colour it names. The font button below works the same way with its own decorator.
  colorButton_ = builder->AddValueCommandButton(EditText(L"Color"), EditLayerSettings::kColor,
                                 DecoratedChooser(EditLayerSettings::kColor, &CKP4EditLayer::DecorateColorEntry), nullptr);
  fontButton_ = builder->AddValueCommandButton(EditText(L"Font"), EditLayerSettings::kFont,
                                 DecoratedChooser(EditLayerSettings::kFont, &CKP4EditLayer::DecorateFontEntry), nullptr);
  grid.NextRow();
  builder->AddValueButton(EditText(L"Line Width"), EditLayerSettings::kLineWidth, 0);
  builder->AddValueButton(EditText(L"Draw"), EditLayerSettings::kPreset, 0);
  grid.NextRow();
  grid.Arrange();

  bottomLine = BottomLineButtons::MakeCancelApply();
  // The edits are handed over as a static function. It does not use the screen object and finds
  // everything it needs in the model, the favourites and the settings.
  bottomLine.right.command = CGUICommandPtr(new Commands::BackScreenCommand(&CKP4EditLayer::ApplyLayerEdits));
}

void CKP4EditLayer::DecorateColorEntry(CKP4ValueButtonControl* entry, const std::wstring& text) {
  if (!entry) return;
  // The colour lookup throws for an unknown name. It is caught for each entry, so one bad name
  // cannot stop the others from being shown.
  try {
    const Util::Rgba colour = Util::ColorFromName(text.c_str());
    // The opacity is fixed at 255, so an entry is painted solid even if its named colour is
    // translucent. The colour's own opacity is used only when the edits are applied.
    const StyleColor look = StyleColor::FromStyle({colour.red, colour.green, colour.blue, 255});
    entry->SetNormalBackgroundColor(look);
    entry->SetPressedAndSelectedBackgroundColor(look);
  } catch (const std::exception&) {
    // A name outside the colour table keeps the entry's own look; the list still works.
  }
}

void CKP4EditLayer::DecorateFontEntry(CKP4ValueButtonControl* entry, const std::wstring& text) {
  // The caption button is tested up front because its label is changed further down.
  if (!entry || !entry->GetCaptionButton()) return;
  // Every look of the entry carries the font, so focus and press keep it.
  const int font = FontResource_t_FromString(text.c_str());
  // Both styles are local copies, so changing the font has no effect until each is set back on the
  // entry.
  TextStyleValues normal = entry->GetNormalTextStyle();
  normal.SetFont(font);
  entry->SetNormalTextStyle(normal);
  TextStyleValues active = entry->GetActiveTextStyle();
  active.SetFont(font);
  entry->SetActiveTextStyle(active);
  entry->GetCaptionButton()->GetLabel()->SetFont(FontResource_t{font});
  entry->InvalidateArea();
}

void CKP4EditLayer::PrepareNameEditor() {
  SCREEN_MODEL::EditLayerScreenModel* model = Model();
  if (!model) return;
  using Converter = KP4Keyboard::CKP4TextConverter<KP4Keyboard::CKP4StringConverter, KP4Keyboard::CKP4PointerSource>;
  auto converter = std::make_shared<Converter>();
  // The converter works directly on the model's name text, so what is typed lands in the model.
  // The stored layer keeps its old name until ApplyLayerEdits() runs. The model has to outlive the
  // converter, which holds a pointer into it.
  converter->GetSource().SetTarget(model->GetNameText());
  KeyboardEditorArgs editor;
  editor.layoutId = KP4Keyboard::kLatinOneCapitalLayout;
  editor.converter = converter;
  SetKeyboardEditorArgs(editor);
}

// Runs without the screen, so the model is looked up and the layer read once more. The style is
// saved before the layer, because the layer refers to it by id.
void CKP4EditLayer::ApplyLayerEdits() {
  SCREEN_MODEL::EditLayerScreenModel* model = Model();
  auto factory = MapAccess::GetMapCommandFactory();
  boost::shared_ptr<LayerObject> layer;
  if (!model || !factory ||
      !MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->ReadLayer(model->GetLayerId(), &layer)) || !layer)
    throw std::runtime_error("Can't find layer");
  // The name goes in before the coordinate system is handled, since that step may already store
  // the layer.
  layer->Name.Set(model->GetName());
  // A system other than the layer's own is stored at once, the layer (with its name) with it.
  if (CoordinateSystemsManager* systems = MapScreenStuff::GetMapScreensCoordSystems())
    _MapAnticorruptionLayer_::SetLayerCoordSystemFromFavorite(*systems, *layer);

  boost::shared_ptr<MapStyleObject> style;
  // A nil style id means the layer has no style yet. Such a layer starts from the default style,
  // while any other has its stored style read and changed.
  const bool newStyle = layer->StyleID.Value.is_nil();
  if (newStyle) {
    MapControl::CreateDefaultMapStyle(style);
    // The default style gets a fresh random id, so adding it creates a separate entry for this
    // layer.
    style->ID.Set(boost::uuids::random_generator()());
  } else if (!MapAccess::ExecuteMapCommand(
                 factory->GetMapStyleCommands()->ReadMapStyle_CurMap(layer->StyleID.Value, &style)) ||
             !style) {
    throw std::runtime_error("Can't get style");
  }
  const std::wstring colourName = Settings::GetValueTextById(EditLayerSettings::kColor);
  const Util::Rgba colour = Util::ColorFromName(colourName.c_str());
  // The array is filled in the order red, green, blue, opacity, which is the order the conversion
  // below reads.
  unsigned char bytes[4] = {colour.red, colour.green, colour.blue, colour.opacity};
  bool first = false;
  bool second = false;
  // The preset is checked before the style is touched. An unknown name therefore throws with no
  // style added or updated.
  if (!FindPreset(Settings::GetValueTextById(EditLayerSettings::kPreset), first, second))
    throw std::runtime_error("Invalid style drawing preset name");

  style->Color.Set(Util::ReadRgbaAsArgb(bytes));
  style->Font.Set(Settings::GetValueTextById(EditLayerSettings::kFont));
  style->Line.Set(std::wstring());
  style->LineWidth.Set(Settings::GetInt(EditLayerSettings::kLineWidth));
  // The preset's two flags: "All" stores true in both, "Contour" false in both.
  style->FlagsBit0.Set(first);
  style->FlagsBit1.Set(second);
  // A new style is added first, and only then does the layer receive its id. If adding fails, the
  // exception keeps the layer from pointing at a style that does not exist.
  if (newStyle) {
    if (!MapAccess::ExecuteMapCommand(factory->GetMapStyleCommands()->AddMapStyle_CurMap(style)))
      throw std::runtime_error("Can't add style");
    layer->StyleID.Set(style->ID.Value);
  } else {
    MapAccess::ExecuteMapCommand(factory->GetMapStyleCommands()->UpdateMapStyle_CurMap(style));
  }
  // Comes last, so the stored layer has both the new name and the id of a style added just above.
  MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->UpdateLayer_CurMap(*layer));
}

// Reports the result of the registration, which is otherwise private to this file. A call to it
// from elsewhere also makes a linker take this object out of a static library, and with it the
// registrations that run at start-up.
bool EditLayerScreenRegistered() { return registered; }
