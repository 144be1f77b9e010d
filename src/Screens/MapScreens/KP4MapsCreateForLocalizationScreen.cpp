/*
 * Builds the form for a new localization map and, on "Create", makes that map and prepares it. The
 * controls write to settings under "Stng/Maps", and the static create path reads the names back
 * from there, so it needs no pointer to the screen. CreateAndPrepare stores the map and hands over
 * to PrepareLocalizationMap for the coordinate system, the local favourite and the layer names.
 * Those steps work on the current map, so they may run only once the new map is open. Success
 * queues the switch to the map screen; a failure leaves the surveyor on the form.
 */
#include "Screens/MapScreens/KP4MapsCreateForLocalizationScreen.h"

#include <exception>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "Commands/DelegatedCommand.h"
#include "Commands/MapCommands/CommandSettings.h"
#include "Commands/MapCommands/MapAccessSteps.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Choices/AdvancedChoices.h"
#include "Coordinates/FormatWString.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Core/CGUITrace.h"
#include "Localization/Translate.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "MapAccess/MapDataAccess.h"
#include "MapControl/Commands/MapScreenModelStorage.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Core/MemStorage.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Map/MapModel.h"
#include "Screens/MapScreens/MapScreensMemory.h"
#include "Screens/MapScreens/MapsScreenRows.h"

namespace {

using _MapAnticorruptionLayer_::LayerObject;

const eC_String kContext(L"Create Map for Localization");
constexpr int kMapScreenId = 203;

// The keys the script joins: from WGS-84 to the local system.
const std::wstring kWgs84Key = CS::MakeSystemKey(L"CSG_WGS_84", L"");
// Both the favourite and the script's target take their id and zone from this key, so the two name
// the same system; change it here rather than in one of them.
const std::wstring kLocalKey = CS::MakeSystemKey(L"CSL_LOCAL", L"");

// A printf-style format with four texts followed by nine doubles. The arguments in
// BuildLocalGridScript must keep this order and these types. The last element is left open, with a
// trailing space, because the tail continues its attributes.
const wchar_t kScriptHead[] =
    L"<TRANSFORM_LIST SOURCE_COORDINATE_SYSTEM_NAME=\"WGS 84\" SOURCE_COORDINATE_SYSTEM_ID=\"%ls\" "
    L"SOURCE_COORDINATE_SYSTEM_ZN=\"%ls\" SOURCE_VERTICAL_SYSTEM_ID=\"\" SOURCE_VERTICAL_SYSTEM_ZN=\"\" "
    L"TARGET_COORDINATE_SYSTEM_NAME=\"Local engineering grid\" TARGET_COORDINATE_SYSTEM_ID=\"%ls\" "
    L"TARGET_COORDINATE_SYSTEM_ZN=\"%ls\" TARGET_VERTICAL_SYSTEM_ID=\"\" TARGET_VERTICAL_SYSTEM_ZN=\"\" "
    L"LANGUAGE_ID=\"en-US\"> <TRANSFORM NAME=\"WGS to Local\" selected=\"true\"> "
    L"<MDL_GEODETIC_LOCALIZATION  PAR_LATITUDE_OFFSET=\"%.15lf\" PAR_LONGITUDE_OFFSET=\"%.15lf\" "
    L"PAR_ROTATION_ANGLE_OF_SOURCE_COORDINATE_REFERENCE_SYSTEM_AXES=\"%.15lf\" PAR_SCALE_DIFFERENCE=\"%.15lf\" "
    L"PAR_ORDINATE_1_OF_EVALUATION_POINT=\"%.6lf\" PAR_ORDINATE_2_OF_EVALUATION_POINT=\"%.6lf\" "
    L"PAR_VERTICAL_OFFSET=\"%.6lf\" PAR_INCLINATION_IN_NORTHING=\"%.15lf\" PAR_INCLINATION_IN_EASTING=\"%.15lf\" ";
// Appended after formatting, so a percent sign in here would stay literal. It completes the
// attributes begun in the head and closes the three elements opened there.
const wchar_t kScriptTail[] =
    L"PAR_SEMI_MAJOR_AXIS_SOURCE=\"6378137.0\" PAR_FLATTENING_SOURCE=\"0.0033528106647474807198455286185206\" "
    L"PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE_SOURCE=\"0\" PAR_SEMI_MAJOR_AXIS_TARGET=\"-1\" "
    L"PAR_FLATTENING_TARGET=\"-1\" PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE_TARGET=\"0\" forward=\"true\" /> "
    L"</TRANSFORM> </TRANSFORM_LIST>";

Localization::TranslatedText Text(const wchar_t* text) { return Localization::Translate(eC_String(text), kContext); }

// Returns what follows the first dollar sign: "A$B" gives "B", "A$B$C" gives "B$C", and a key
// without a dollar sign, or ending in its only one, gives an empty zone.
std::wstring ZoneOfKey(const std::wstring& key) {
  const auto dollar = key.find(L'$');
  return dollar == std::wstring::npos ? std::wstring() : key.substr(dollar + 1);
}

void ShowError(const eC_String& text) { ShowMessageBox(text, 0, 1); }

// The map current before the create, opened again when the create failed.
void ReopenMap(const std::wstring& name, const std::wstring& abbreviation) {
  // An empty name means that no usable map could be read before the create. The settings then keep
  // the name and abbreviation that were just tried; otherwise they go back to those of the
  // reopened map.
  if (name.empty()) return;
  Commands::ChooseCurrentMapByName(name);
  Commands::SetSettingText("Stng/Maps/DbName", name);
  Commands::SetSettingText("Stng/Maps/DbAbrv", abbreviation);
}

// Setting the nil id keeps an object chosen before the create from staying selected in the new
// map. Either storage may be absent, and its step is then skipped without affecting the other.
void ClearSelectionAndRemember(const std::wstring& name) {
  if (ModelStorage* storage = Commands::GetMapScreenModelStorage()) {
    if (auto* map = SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::MapModel>(*storage)) map->SetSelectedObjectId(GUID{});
  }
  if (MemStorage* memory = MapScreenStuff::GetMapScreensMemStorage()) memory->currentMapName = name;
}

// Everything after the map exists: its system, the local favourite, the two layers. Without a
// coordinate-systems manager there is no favourite to give; the map and its layers are made all
// the same.
void PrepareLocalizationMap(CoordinateSystemsManager* manager, const std::wstring& name,
                            const std::wstring& localName) {
  // The map gets its system before the local favourite is stored, and the first layer takes its
  // system from a favourite after that. All three steps go through the same manager, so moving one
  // changes what the manager holds when the next one runs.
  if (manager) _MapAnticorruptionLayer_::AddCoordSysToCurMap(*manager);
  ClearSelectionAndRemember(name);
  if (manager) {
    const FavoriteKey local{CS::SystemIdOfKey(kLocalKey), ZoneOfKey(kLocalKey), L"", L""};
    manager->AddOrUpdateFavorite(local.systemId, local.systemZone, local.verticalId, local.verticalZone, localName,
                                 L"LOCAL", CKP4MapsScreateForLocalizationScreen::BuildLocalGridScript(), true);
  }
  auto factory = MapAccess::GetMapCommandFactory();
  boost::shared_ptr<std::vector<LayerObject>> layers;
  if (!factory || !MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)) || !layers)
    return;
  // Layers are told apart by position alone: the first becomes "Controls" and gets a system, the
  // second becomes "Survey" and gets none, and further ones keep their names. A set of one layer
  // has only the first step done. A failed update is not reported and does not stop the other.
  if (!layers->empty()) CKP4MapsScreateForLocalizationScreen::NameLayerAndAssignSystem((*layers)[0], L"Controls", true);
  if (layers->size() > 1) CKP4MapsScreateForLocalizationScreen::NameLayerAndAssignSystem((*layers)[1], L"Survey", false);
}

const bool registered = RegisterScreen(CKP4MapsScreateForLocalizationScreen::kScreenId,
                                       L"Create Map for Localization", &CreateScreen<CKP4MapsScreateForLocalizationScreen>, 8, 0);

}  // namespace

CKP4MapsScreateForLocalizationScreen::CKP4MapsScreateForLocalizationScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeCancelCreate();
  // Replaces only the command of the ready-made right button. The lambda captures nothing and
  // drops the result, so a false return simply leaves the form showing.
  bottomLine.right.command = CGUICommandPtr(new Commands::DelegatedCommand([] { CreateMapForLocalization(); }));

  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(GetWidth() - 2 * layout.GetLeftBound());
  builder->AddValueCommandButton(Text(L"Name"), "Stng/Maps/DbName", MapScreenStuff::MakeMapNameEditorCommand(),
                                 nullptr);
  grid.SetRowGapNormal();
  grid.NextRow();
  builder->AddValueButtonWithTemplate(Text(L"Local System Name"), "Stng/Maps/LocalSystemName", 0, nullptr);
  grid.SetRowGapNormal();
  grid.NextRow();

  CAbstractRadioButtonGroup* group = builder->BeginRadioGroup();
  builder->PushRowHeight(layout.GetButtonHeight());
  CKP4AdvancedRadioButtonControl* horizon =
      builder->AddAdvancedRadioButton(Text(L"Local Horizon"), group, "Stng/Maps/LocalizationType/Local Horizon",
                                      "Stng/Maps/LocalHorizonSystemName");
  // The local horizon's system is the new local one: nothing to choose.
  if (horizon && horizon->GetButtonControl()) horizon->GetButtonControl()->SetCommand(CGUICommandPtr());
  grid.UseZeroGap();
  grid.NextRow();
  // This must come before the projection button is added: the selection is settled first, then its
  // name is written to the setting that the button shows. The return screen is set because that
  // button opens the favourites screen.
  if (CoordinateSystemsManager* manager = MapScreenStuff::GetMapScreensCoordSystems()) {
    manager->SelectWgs84IfNoTransformation();
    Commands::SetSettingText("Stng/Maps/ProjectionSystemName", MapScreenStuff::SelectedFavoriteName());
    manager->SetReturnScreen(kScreenId);
    manager->SetAllowNoTransformation(false);
  }
  CKP4AdvancedRadioButtonControl* projection = builder->AddAdvancedRadioButton(
      Text(L"Use Native Projection"), group, "Stng/Maps/LocalizationType/Use Native Projection",
      "Stng/Maps/ProjectionSystemName");
  if (projection && projection->GetButtonControl())
    projection->GetButtonControl()->SetCommand(CGUICommandPtr(new Commands::SwitchToScreen(
        MapScreenStuff::kFavoritesScreenId, ScreenArgsPtr(), Commands::kForward)));
  grid.NextRow();
  grid.Arrange();
}

std::wstring CKP4MapsScreateForLocalizationScreen::BuildLocalGridScript() {
  // A fresh localization: every parameter zero, so the text is the same each time.
  const double parameters[9] = {};
  // The indices follow the script's attribute order, not the array's: the latitude offset takes
  // element 7 and the first ordinate element 0. With zeros these print as 0.000000000000000 and
  // 0.000000. A swapped index would not show until the array holds other values.
  return FormatWString(kScriptHead, CS::SystemIdOfKey(kWgs84Key).c_str(), ZoneOfKey(kWgs84Key).c_str(),
                       CS::SystemIdOfKey(kLocalKey).c_str(), ZoneOfKey(kLocalKey).c_str(), parameters[7],
                       parameters[8], parameters[2], parameters[3], parameters[0], parameters[1], parameters[4],
                       parameters[5], parameters[6]) +
         kScriptTail;
}

bool CKP4MapsScreateForLocalizationScreen::NameLayerAndAssignSystem(LayerObject& layer, const std::wstring& name,
                                                                    bool assign) {
  // The caller's object is renamed before the store is asked, so it keeps the new name even when
  // false is returned. Without a manager the rename is still saved, just without a system.
  layer.Name.Set(name);
  if (assign) {
    if (CoordinateSystemsManager* manager = MapScreenStuff::GetMapScreensCoordSystems())
      _MapAnticorruptionLayer_::SetLayerCoordSystemFromFavorite(*manager, layer);
  }
  auto factory = MapAccess::GetMapCommandFactory();
  return factory && MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->UpdateLayer_CurMap(layer));
}

namespace {

bool CreateAndPrepare() {
  const std::wstring name = Commands::GetSettingText("Stng/Maps/DbName");
  const std::wstring abbreviation = Commands::GetSettingText("Stng/Maps/DbAbrv");
  const std::wstring localName = Commands::GetSettingText("Stng/Maps/LocalSystemName");

  std::wstring previousName;
  std::wstring previousAbbreviation;
  _MapAnticorruptionLayer_::MapObject previous;
  // Read before the create, since afterwards the previous map is no longer the current one. If
  // either check fails, both texts stay empty and ReopenMap does nothing.
  if (Commands::IsCurrentMapUsable() && Commands::ReadCurrentMap(previous)) {
    previousName = previous.Name.Value;
    previousAbbreviation = previous.BriefName.Value;
  }
  // The store closes the map in use before it creates the new one: a create that leaves no map
  // open opens the previous one again, so that what is surveyed next is not lost. A name that
  // cannot be a folder is refused by the store, so it ends here too.
  if (!Commands::AddStoredMap(name, abbreviation)) {
    ReopenMap(previousName, previousAbbreviation);
    ShowError(Localization::Translate(eC_String(L"Create error map"), eC_String(L"Map Commands")).Text);
    return false;
  }
  // The map exists but none is open: the screen stays, without a word.
  if (!Commands::IsCurrentMapUsable()) return false;
  // The outcome of the preparation is not passed on: true means that the map exists and is open,
  // even if its layers could not be read or renamed.
  PrepareLocalizationMap(MapScreenStuff::GetMapScreensCoordSystems(), name, localName);
  return true;
}

}  // namespace

bool CKP4MapsScreateForLocalizationScreen::CreateMapForLocalization() {
  try {
    if (!CreateAndPrepare()) return false;
  } catch (const std::exception& e) {
    // What was done stays done; the trace holds the error and the screen stays.
    GUILOG_ERROR("An unhanded exception occured in command\n");
    GUILOG_ERROR(eC_String(std::string(e.what()), eC_String::Utf8));
    GUILOG_ERROR("\n");
    return false;
  }
  // Queued instead of run directly, because this code is itself running as a command of the screen
  // that the switch leaves.
  CGUICommandHandler::Instance().AddCommand(
      CGUICommandPtr(new Commands::SwitchToScreen(kMapScreenId, ScreenArgsPtr(), Commands::kForward)));
  return true;
}

// Gives other units a symbol to refer to. When this code is linked from a static library, such a
// reference makes the linker keep the unit, and with it the registration above.
bool MapsCreateForLocalizationScreenRegistered() { return registered; }
