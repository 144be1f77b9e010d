#include "Screens/MapScreens/MapScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include "Cartavel/IController.h"
#include "Cartavel/ILayer.h"
#include "Cartavel/ILayerManagers.h"
#include "Cartavel/IMapControlCore.h"
#include "Cartavel/IMapViewer.h"
#include "Cartavel/IRenderConfig.h"
#include "Commands/CommandFunctions.h"
#include "Commands/CommandWithHandler.h"
#include "Commands/MapCommands/CommandSettings.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Behaviours/DummyControl.h"
#include "Controls/BottomLine/CKP4BottomLine.h"
#include "Controls/Text/TimerControl.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/Systems/CoordinateSystem.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "Coordinates/Systems/CoordinateSystemsManagerSlot.h"
#include "Core/Maps/MapHelpers.h"
#include "Core/Media/MediaFolders.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/Translate.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapControl/Commands/LayerVisibilitySwitchingCommand.h"
#include "MapControl/Commands/MapScreenModelStorage.h"
#include "MapControl/Control/KitQueueOutcomeSink.h"
#include "MapControl/Control/LayerIconButton.h"
#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "AutoTests/Model/WalkObjects.h"
#include "MapControl/Control/MapControl.h"
#include "MapControl/Control/MapControlHost.h"
#include "MapControl/Control/MapControlSettingsAdapter.h"
#include "MapControl/Control/MapControlUiVariants.h"
#include "MapControl/Control/MapMarkerImages.h"
#include "MapControl/Control/MapOverlayTheme.h"
#include "MapControl/Controller/CMapController.h"
#include "MapControl/Loading/DatabaseEventHandlers.h"
#include "MapControl/Loading/ShapeBuilders.h"
#include "MapControl/MapData/LayerVisibility.h"
#include "MapControl/MapData/MapIdentifiers.h"
#include "MapControl/Render/CartavelLibrary.h"
#include "MapControl/Render/GuilianiRender.h"
#include "MapControl/Render/MapRendererSlot.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenModel/Core/MemStorage.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Core/ModelStorageSlot.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Map/MapModel.h"
#include "ScreenModel/Points/EditPointModel.h"
#include "Screens/Bases/KeyboardCommands/MapScreenLoading.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyPorts.h"
#include "Utils/Commands/AbstractCommand.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/AutoReleasePool.h"
#include "Utils/Library/DllResult.h"
#include "Utils/Logging/Log.h"
#include "Utils/OpenGL/OglStateStackSlot.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Text/TextConversion.h"

using MapScreenStuff::MapMotion;

namespace {

MapScreenEnvironment& Environment() {
  static MapScreenEnvironment environment;
  return environment;
}

MapControl::CartavelLibrary* Renderer() {
  return Environment().renderer ? Environment().renderer() : MapControl::GetMapRenderer();
}

OglStateStack* GlStack() { return Environment().glStack ? Environment().glStack() : GetOglStateStack(); }

bool Loading(MapScreenStuff::MapScreenState state) {
  using S = MapScreenStuff::MapScreenState;
  return state == S::LayersLoading || state == S::ShapesLoading || state == S::MapControlFilling;
}

SCREEN_MODEL::MapModel* ProgramMapModel() {
  if (Environment().model) return Environment().model();
  ModelStorage* storage = Commands::GetMapScreenModelStorage();
  return storage ? SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::MapModel>(*storage) : nullptr;
}

std::optional<MapControl::ReceiverPositionRecord> ReceiverPosition() {
  if (Environment().receiverPosition) return Environment().receiverPosition();
  SURVEY::IReceiverAccess* receiver = SURVEY::GetSurveyEnvironment().receiver;
  SURVEY::LastSolution solution;
  if (!receiver || !receiver->GetLastSolution(solution) || !solution.hasPosition) return std::nullopt;
  return MapControl::ReceiverPositionRecord{solution.latitude, solution.longitude, solution.height,
                                            solution.solutionType};
}

std::wstring Setting(const std::string& id) { return Commands::GetSettingText(id); }
void SetSetting(const std::string& id, const std::wstring& value) { Commands::SetSettingText(id, value); }
bool SettingOn(const std::string& id) { return Setting(id) == L"on"; }
// Seventeen significant digits read back as the same double.
std::wstring ExactNumberText(double value) {
  char digits[40];
  std::snprintf(digits, sizeof digits, "%.17g", value);
  return std::wstring(digits, digits + std::strlen(digits));
}

// A layer without a transformation model is drawn in local coordinates.
bool IsUnreferencedLayer(int layer) {
  CoordinateSystemsManager* systems = GetCoordinateSystemsManager();
  return systems && layer >= 0 && systems->GetSlot(unsigned(layer)).GetFlag() == 1;
}

// The renderer keeps identifiers in the databases' byte order.
GUID ToGuid(const Cartavel::ShapeId& id) {
  boost::uuids::uuid uuid{};
  std::copy(std::begin(id.bytes), std::end(id.bytes), uuid.begin());
  return _MapAnticorruptionLayer_::ToGuid(uuid);
}
Cartavel::ShapeId ToShapeId(const GUID& id) { return MapControl::ToShapeId(_MapAnticorruptionLayer_::ToUuid(id)); }

const bool registered = RegisterScreen(MapScreen::kScreenId, L"Map Screen", &CreateScreen<MapScreen>, 8, 0);

// The gallery's look at a map that cannot be shown (its first look is the load or the map).
const bool errorState = ShootStates::Register(MapScreen::kScreenId, "error", [](CKP4BaseScreen& screen) {
  try {
    dynamic_cast<MapScreen&>(screen).GetController().RaiseError("Can't read layer");
  } catch (const std::runtime_error&) {
    // reported once by the raise; the screen shows it
  }
});

// The gallery waits for the load itself: the layer step's wait operation ends before the read.
const bool shootReady = ShootStates::RegisterReady(MapScreen::kScreenId, [](CKP4BaseScreen& screen) {
  auto* map = dynamic_cast<MapScreen*>(&screen);
  return map == nullptr || !Loading(map->GetController().GetState());
});

// The gallery's program tree ships no background tile database, so the map refuses the default
// one and empties its choice, as it must on a device without the file. That is the gallery's own
// lack, not a choice: the background settings found before the map showed are given back after
// its last picture, or Map View after it would show no background map.
struct KeptBackground {
  bool kept = false;  // the arrangement runs before each picture: the first one's values count
  std::wstring file, visible;
};
KeptBackground& Kept() {
  static KeptBackground kept;
  return kept;
}
constexpr char kBackgroundFile[] = "Stng/Maps/Draw/BackgroundFilename";
constexpr char kBackgroundVisible[] = "Stng/Maps/Draw/IsBackgroundVisible";

const bool shootArranged = ShootStates::RegisterArrange(MapScreen::kScreenId, [] {
  if (!Kept().kept)
    Kept() = {true, Settings::GetValueTextById(kBackgroundFile), Settings::GetValueTextById(kBackgroundVisible)};
});

const bool shootLeave = ShootStates::RegisterLeave(MapScreen::kScreenId, [] {
  if (!Kept().kept) return;
  Settings::SetValue<std::wstring>(kBackgroundFile, Kept().file, Settings::kStoreWithoutMapping);
  Settings::SetValue<std::wstring>(kBackgroundVisible, Kept().visible, Settings::kStoreWithoutMapping);
  Kept() = {};
});

}  // namespace

void SetMapScreenEnvironment(MapScreenEnvironment environment) { Environment() = std::move(environment); }

bool MapScreenRegistered() { return registered && errorState && shootReady && shootArranged && shootLeave; }

// The number a posted outcome must still find; leaving the screen moves it on.
struct MapScreen::Generation {
  unsigned value = 0;
};

MapScreen::MapScreen(const ScreenCreateArgs& args)
    : CKP4StatusBarScreen(args), generation_(std::make_shared<Generation>()) {
  model_ = ProgramMapModel();
  if (!model_) {
    ownModel_ = std::make_unique<SCREEN_MODEL::MapModel>(nullptr);
    model_ = ownModel_.get();
  }
  loader_ = std::make_unique<Util::CommandHandler>(MapScreenLoading::kLoaderName, MapScreenLoading::kLoaderLimit);
  machine_ = std::make_unique<MapScreenStuff::MapScreenController>(*this);
  cacheable = true;
  model_->fullReload = 1;

  eventsTimer_ = new TimerControl(this, [this](TimerControl&) { ApplyDatabaseEvents(); });
  eventsTimer_->SetPeriod(kEventsPeriodMs);
  redrawTimer_ = new TimerControl(this, [this](TimerControl&) { InvalidateArea(); });
  redrawTimer_->SetPeriod(kRedrawPeriodMs);
  focus_ = new DummyControl(this, 0, 0, 1, 1);
  PrepareMapControl();
  eventsTimer_->Restart();
}

void MapScreen::PrepareMapControl() {
  MapControl::CartavelLibrary* library = Renderer();
  OglStateStack* stack = GlStack();
  if (!library || !stack) return;
  MapControl::MapControlServices services;
  services.toWgs84 = [library](const Cartavel::MarshalUnivCoord& c) { return library->GetWgsCoord(c); };
  services.toLocal = [library](const Cartavel::MarshalUnivCoord& c) { return library->GetLocalCoord(c); };
  services.currentSystem = [] {
    CoordinateSystemsManager* systems = GetCoordinateSystemsManager();
    return systems ? systems->GetCurrent() : CoordinateSystem();
  };
  services.caption = [] {
    MapControl::CMapController* controller = MapControl::GetMapController();
    return controller ? controller->GetCaption().ToWide() : std::wstring();
  };
  // The top-right corner tells which mode the map is in (the CoGo preview's image).
  services.modeImage = []() -> ImageResource_t {
    MapControl::CMapController* controller = MapControl::GetMapController();
    return controller ? static_cast<ImageResource_t>(controller->GetModeImage()) : ImageResource_t(0);
  };
  services.markerImages = std::make_shared<MapControl::MapMarkerImages>();
  // A failed frame stops the screen's work on the map; the report itself says what failed.
  services.onFailure = [this] { cacheable = false; };
  map_ = new MapControl::MapControl(this, 0, 0, GetWidth(), GetHeight(), new MapControl::GuilianiRender(*stack),
                                    MapControl::CreateMapCore(*library), services,
                                    MapControl::OverlayStylesFromTheme(controlTemplates.GetMapControl()), kMapControlId);
  model_->mapControlCore = map_->GetCore();
  // The loader thread stamps each outcome with the generation of its load; the GUI thread drops
  // it unless the screen lives and is still in that generation.
  const std::weak_ptr<Generation> weak = generation_;
  adapter_.Init(map_,
                [this, weak](const MapControl::MapLoadOutcome& outcome) {
                  const unsigned generation = loadGeneration_.load();
                  MapControl::MakeKitQueueOutcomeSink([this, weak, generation](const MapControl::MapLoadOutcome& o) {
                    const std::shared_ptr<Generation> alive = weak.lock();
                    if (alive && alive->value == generation) OnOutcome(o);
                  })(outcome);
                },
                &IsUnreferencedLayer);
  // Subscribed, so that a new auto-scale mode (the map's own button writes it) is applied at once.
  settingsAdapter_ = std::make_unique<MapControl::MapControlSettingsAdapter>(
      *map_, &Setting, Settings::GetObserverHandler());
  // A CoGo screen puts the controller into its CoGo mode and fills the selection before it opens
  // the map: each initialisation previews that selection instead of applying the auto-scale mode.
  // The screens hand the points over in WGS-84 already.
  settingsAdapter_->SetCoGo([]() -> const MapControl::MapSelection* {
    MapControl::CMapController* controller = MapControl::GetMapController();
    return controller && controller->IsCoGoActive() ? &controller->GetCoGoState().Selection() : nullptr;
  });
}

MapScreen::~MapScreen() {
  try {
    machine_->RaiseScreenLeave();
  } catch (const std::exception&) {
    // A destructor throws nothing; the error was reported while the screen was shown.
  }
  ++generation_->value;
  generation_.reset();
  // Loads still waiting go unrun; the one running works on this screen's adapter, so it is asked
  // to stop and waited for.
  loader_->ClearPending();
  if (IsLoaderBusy()) adapter_.RequestCancel();
  loader_->WaitIdle();
  model_->EndLoaded();
  if (model_->mapControlCore == (map_ ? map_->GetCore() : nullptr)) model_->mapControlCore = nullptr;
  if (markerTimer_) CGUITimer::Instance().RemoveAnimationCallback(this);
  if (selectionSubscribed_ && map_)
    map_->GetCore()->GetLayersDrawingManager()->GetSelectionChangedEvent()->Unsubscribe(EventHandling::KeyOf(this));
  ui_.reset();
  settingsAdapter_.reset();
}

template <class Raise>
void MapScreen::Guarded(Raise raise) {
  try {
    raise();
  } catch (const std::exception& e) {
    cacheable = false;
    Commands::ReportUnhandledException(e);
  } catch (...) {
    cacheable = false;
    Commands::ReportUnknownException();
  }
}

Cartavel::IController* MapScreen::Controller() const {
  if (!map_) throw std::runtime_error("Can't create map control core");
  return map_->GetCore()->GetController();
}

void MapScreen::EnableMap(bool on) {
  if (map_) map_->SetDisabled(!on);
}

// Kit input -------------------------------------------------------------------------------------

bool MapScreen::IsOnReceiverMarker(float x, float y) const {
  if (!map_) return false;
  const Cartavel::TMarshalRect<float> r = map_->GetCore()->GetLayersDrawingManager()->GetGpsLayerManager()->GetMarkerScreenRect();
  // A NaN anywhere fails every comparison.
  return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

// Not guarded, as the key handlers: what the machine throws here goes to the kit's loop.
bool MapScreen::DoButtonDown(eC_Value absX, eC_Value absY) {
  if (IsOnReceiverMarker(absX, absY)) {
    map_->GetCore()->GetMapViewer()->SetFollowPosition(1);
    InvalidateArea();
    return true;
  }
  NotifyHostInput(kHostPress);
  machine_->RaiseMouseDown();
  return true;
}

bool MapScreen::DoButtonUp(eC_Value, eC_Value) {
  NotifyHostInput(kHostRelease);
  Guarded([this] { machine_->RaiseMouseUp(); });
  return true;
}

void MapScreen::NotifyHostInput([[maybe_unused]] int code) {
  // The renderer's input slot takes no code and does nothing with it; the screen still tells it
  // of each press, release and key, as a host must.
  if (map_) map_->GetCore()->GetController()->NoOperation();
}

bool MapScreen::DoDrag(eC_Value dx, eC_Value dy, eC_Value, eC_Value) {
  Guarded([this, dx, dy] { machine_->RaiseMouseMove(dx, dy); });
  return true;
}

bool MapScreen::DoDoubleClick(eC_Value absX, eC_Value absY) {
  Guarded([this, absX, absY] { machine_->RaiseMouseDoubleClick(absX, absY); });
  return true;
}

bool MapScreen::DoDraw() {
  Guarded([this] { machine_->RaisePreDraw(); });
  return CKP4StatusBarScreen::DoDraw();
}

bool MapScreen::DoPostDraw() {
  Guarded([this] { machine_->RaisePostDraw(); });
  DrawWaitState();
  return CKP4StatusBarScreen::DoPostDraw();
}

void MapScreen::DoAnimate(const eC_Value&) { Guarded([this] { UpdatePositionMarker(); }); }

bool MapScreen::FocusIsInside() const {
  const CGUIObject* focused = CGUIFocus::GetFocussedObject();
  return focused != nullptr && (focused == this || focused->IsDescendantOf(this));
}

// A key goes to the map only while the focus stands in the screen; with it elsewhere (a
// bottom-line button) the application's key handling has it.
bool MapScreen::OnKeyDown(int key) {
  NotifyHostInput(kHostKeyDown);
  if (FocusIsInside() && (machine_->RaiseKeyDown(key) || key == 16)) return true;
  return CKP4StatusBarScreen::OnKeyDown(key);
}

bool MapScreen::OnKeyUp(int) {
  NotifyHostInput(kHostKeyUp);
  machine_->RaiseKeyUp();
  if (map_) Dll::ThrowIfFailed(Controller()->StopMotion());
  return true;
}

// Activation -------------------------------------------------------------------------------------

void MapScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  NotifyBusy(true);
  CKP4BaseScreen::DoInitialize(dto);
  if (MapControl::CMapController* controller = MapControl::GetMapController())
    if (controller->IsDrawPolyActive() && !controller->DrawPolyHasFirstPoint()) controller->CancelDrawPoly();
  SetWaitingBottomLine();
  EnableMap(false);
  ApplyDatabaseEvents();
}

bool MapScreen::FocusFirst() { return CKP4BaseScreen::FocusFirst(); }

void MapScreen::OnDeactivate() {
  ++generation_->value;  // an outcome still queued belongs to the load just left
  using S = MapScreenStuff::MapScreenState;
  const S state = machine_->GetState();
  // A load left half done leaves a half-filled map: the next visit reads it in full.
  if (state == S::LayersLoading || state == S::ShapesLoading || state == S::MapControlFilling) model_->fullReload = 1;
  // What the leave throws goes to the screen framework, as the key handlers' throws do.
  machine_->RaiseScreenLeave();
  redrawTimer_->Stop();
  if (map_) {
    Dll::ThrowIfFailed(Controller()->StopMotion());
    StoreViewCentre();
    Cartavel::ViewState view{};
    model_->SaveView(map_->GetCore()->GetMapViewer()->GetViewState(view));
  }
  EnableMap(false);
  if (MapControl::CMapController* controller = MapControl::GetMapController()) controller->EndCoGo();
}

void MapScreen::StoreViewCentre() {
  Cartavel::MarshalUnivCoord centre{};
  map_->GetCore()->GetMapViewer()->GetCenter(centre);
  const std::string prefix = kPositionFromMap;
  SetSetting(prefix + "Altitude", L"0");
  MapControl::CartavelLibrary* library = Renderer();
  if (!library || (centre.kind != 1 && centre.kind != 2)) return;
  std::wstring systemText;
  Cartavel::CoordTriple converted{};
  if (centre.kind == 1) {
    systemText = UuidToWString(MapControl::Wgs84CoordSystemId());
    converted = library->GetWgsCoord(centre);
  } else {
    systemText = UuidToWString(_MapAnticorruptionLayer_::ToUuid(map_->GetMapCoordSystemId()));
    converted = library->GetLocalCoord(centre);
  }
  CoordPoint& point = model_->currentCoordinate;
  CS::SplitCompoundKey(systemText, point.Keys.first, point.Keys.second);
  point.SetLatitude(converted.x).SetLongitude(converted.y).SetHeight(0);
  // Every digit of the centre: six decimals of a degree would move a picked point by centimetres.
  SetSetting(prefix + "Latitude", ExactNumberText(converted.x));
  SetSetting(prefix + "Longitude", ExactNumberText(converted.y));
  SetSetting(prefix + "CS", systemText);
}

void MapScreen::CollectAutoTestObjects(AutoTests::AutoTestObjectMap& objects) {
  CKP4StatusBarScreen::CollectAutoTestObjects(objects);
  // The control's installed interface object: a later initialisation's new object of the same
  // style is dropped by the control and never gets buttons.
  if (const auto ui = map_ ? map_->GetUi() : nullptr) {
    const auto& buttons = ui->Buttons();
    const int layers = ui->GetLayerButtonCount();
    for (int j = 0; j < layers && j < int(buttons.size()); ++j)
      objects.emplace("MapLayerButton:" + std::to_string(j), buttons[std::size_t(j)]);
    for (int i = 0; i < ui->GetCommandButtonCount() && layers + i < int(buttons.size()); ++i)
      objects.emplace("MapCommandButton:" + std::to_string(i), buttons[std::size_t(layers + i)]);
    // The scripted map scenario and a peer tap the buttons inside the map control by their own
    // ids ("MapRightButton:3", "MapLeftButton:1") too.
    for (auto* button : buttons)
      if (button) AutoTests::AddAutoTestObject(objects, button);
  }
  // The rest of the map control's controls are its own; the program's walks reach them.
  if (map_) AutoTests::AddWalkDescendants(objects, *map_);
}

// Loading ----------------------------------------------------------------------------------------

bool MapScreen::NeedsReload() {
  if (model_->fullReload.load() != 0 || !map_) return true;
  if (model_->selectedObjectId == GUID{}) return false;
  const Cartavel::ShapeId id = ToShapeId(model_->selectedObjectId);
  return map_->GetCore()->GetLayersDrawingManager()->FindShapeById(&id) == nullptr;
}

void MapScreen::StartLayersLoading() {
  EnableMap(false);
  SetWaitingBottomLine();
  StartWaitOperation(
      [this] {
        Guarded([this] {
          try {
            PrepareLayersLoading();
            adapter_.LoadAndFillLayers();
          } catch (const std::exception& e) {
            machine_->RaiseError(e.what());
            return;
          }
          machine_->RaiseLayersWereLoaded();
        });
      },
      [] { DrawCenteredText(eC_String(L"Loading layers...")); }, 0, nullptr);
  InvalidateArea();
}

void MapScreen::PrepareLayersLoading() {
  if (!map_) throw std::runtime_error("Can't create map control core");
  model_->BeginLoad();
  focus_->SetFocussable(true);
  focus_->RequestFocus();
  Cartavel::ILayersDrawingManager* manager = map_->GetCore()->GetLayersDrawingManager();
  if (selectionSubscribed_) {
    manager->GetSelectionChangedEvent()->Unsubscribe(EventHandling::KeyOf(this));
    selectionSubscribed_ = false;
  }
  map_->GetCore()->GetBackgroundQuadRoot()->SetCoordSystem(Cartavel::CoordSystemInfo{1, {}});
  if (model_->selectedObjectId != GUID{})
    if (auto factory = MapAccess::GetMapCommandFactory())
      MapAccess::ExecuteMapCommand(factory->GetCurMapCommands()->ChooseCurMapByPoint(model_->selectedObjectId));
  map_->GetCore()->GetMapViewer()->SetFollowPosition(0);
}

void MapScreen::StartShapesLoading() {
  loadGeneration_ = generation_->value;
  const std::weak_ptr<Generation> weak = generation_;
  MapScreenLoading::Hooks hooks;
  hooks.showLoadingBottomLine = [this] { SetLoadingBottomLine(); };
  // The loader's worker runs the adapter; the screen's destructor waits for it before the adapter goes.
  hooks.runAdapter = [this] { adapter_.Run(); };
  hooks.restartRedrawTimer = [this] { redrawTimer_->Restart(); };
  MapScreenLoading::StartShapesLoading(*loader_, hooks);
  // The layer step's wait operation reports idle when it ends; the load is still running.
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::CommandWithHandler([this, weak] {
    if (weak.lock() && machine_->GetState() == MapScreenStuff::MapScreenState::ShapesLoading) NotifyBusy(true);
  })));
}

void MapScreen::OnOutcome(const MapControl::MapLoadOutcome& outcome) {
  Guarded([this, &outcome] {
    const CGUICommandPtr command = MapScreenStuff::InnerCommands::MakeMapScreenEventCommand(*machine_, outcome);
    command->Do();
  });
  InvalidateArea();
}

void MapScreen::ShowReadingProgress() {
  const std::wstring format = Localization::Translate("Reading objects: %1%", "No name group").Text.ToWide();
  std::wstring text = format;
  const std::size_t at = text.find(L"%1%");
  if (at != std::wstring::npos) text.replace(at, 3, std::to_wstring(adapter_.LoadedCount()));
  DrawCenteredText(eC_String(text));
}

void MapScreen::StartMapControlFilling() {
  redrawTimer_->Stop();
  SetWaitingBottomLine();
  StartWaitOperation(
      [this] {
        Guarded([this] {
          if (machine_->GetState() != MapScreenStuff::MapScreenState::MapControlFilling) return;
          try {
            FillMapControl();
          } catch (const std::exception& e) {
            machine_->RaiseError(e.what());
            return;
          }
          machine_->RaiseMapControlWasFilled();
        });
      },
      [] { DrawCenteredText(eC_String(L"Filling map...")); }, 0, nullptr);
  InvalidateArea();
}

void MapScreen::FillMapControl() {
  // The fill's points take their height texts from one reading of the unit.
  const MapControl::LengthTextRun lengthTexts;
  adapter_.FillMapControlByShapes();
}

void MapScreen::InitializeMap() {
  if (!map_) throw std::runtime_error("Can't create map control core");
  Cartavel::IMapControlCore& core = *map_->GetCore();
  Cartavel::ILayersDrawingManager& manager = *core.GetLayersDrawingManager();
  model_->fullReload = 0;
  model_->mapLoaded = true;

  if (MemStorage* memory = GetMemStorage()) {
    memory->layerIds.clear();
    Cartavel::IStandardVectorLayersManager& layers = *manager.GetStandardVectorLayersManager();
    for (int i = 0; i < layers.GetLayerCount(); ++i)
      if (Cartavel::ILayer* layer = layers.GetLayer(i)) memory->layerIds.push_back(ToGuid(layer->GetId()));
  }
  const std::wstring background = GetBackgroundImagePath();
  if (background != map_->GetBackgroundMapName()) ApplyBackgroundImage(background);
  if (model_->savedView) {
    Dll::Result result = Dll::Result::Success();
    Dll::ThrowIfFailed(core.GetMapViewer()->SetViewState(result, *model_->savedView));
  }
  if (model_->selectedObjectId != GUID{}) {
    const Cartavel::ShapeId id = ToShapeId(model_->selectedObjectId);
    Dll::Result result = Dll::Result::Success();
    Dll::ThrowIfFailed(manager.SelectShapeById(result, &id));
  }
  manager.GetSelectionChangedEvent()->Subscribe(
      [](void* self) {
        auto* screen = static_cast<MapScreen*>(self);
        Cartavel::ShapeId id{};
        screen->model_->SetSelectedObjectId(
            ToGuid(*screen->map_->GetCore()->GetLayersDrawingManager()->GetSelectedShapeId(&id)));
      },
      EventHandling::KeyOf(this));
  selectionSubscribed_ = true;
  const int selectedLayer = SelectedObjectLayerNumber();
  MapControl::ApplyLayerVisibility(selectedLayer, *manager.GetStandardVectorLayersManager(), &IsUnreferencedLayer);
  adapter_.ReadMapCoordSystemId();
  UpdatePositionMarker();

  ui_ = MapControl::CreateMapControlUi();
  ui_->SetLayerCommandFactory([this](int layer, int visible, int hidden) {
    return CGUICommandPtr(new Commands::LayerVisibilitySwitchingCommand(adapter_, layer, visible, hidden));
  });
  map_->SetUi(ui_);
  settingsAdapter_->ApplyAll();
  EnableMap(true);
  NotifyHostInput(kHostKeyUp);
  NotifyHostInput(kHostRelease);
  Util::LogWithTime("Leaving initialize method...", Util::LogDefault);
  if (!markerTimer_) CGUITimer::Instance().AddAnimationCallback(this, kMarkerPeriodMs);
  markerTimer_ = true;
  SetMapBottomLine();
}

int MapScreen::SelectedObjectLayerNumber() {
  if (model_->selectedObjectId == GUID{}) return -1;
  const auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return -1;
  // The map model keeps its selection when the point is deleted elsewhere (the points list): a
  // point without a layer leaves the visibility as it is, so that the map still comes up.
  GUID layerId{};
  if (!MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->GetLayerOfShape_CurMap(model_->selectedObjectId, &layerId)))
    return -1;
  boost::shared_ptr<_MapAnticorruptionLayer_::LayerObject> layer;
  if (!MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->ReadLayer(layerId, &layer)) || !layer)
    throw std::runtime_error("Can't read layer information");
  return layer->LayerNum.Value;
}

void MapScreen::AbortLoaderAndWait() {
  if (IsLoaderBusy()) adapter_.RequestCancel();
  loader_->WaitIdle();
  redrawTimer_->Stop();
}

bool MapScreen::IsLoaderBusy() { return MapScreenLoading::IsLoaderBusy(*loader_); }

void MapScreen::GoBack() {
  // The switch runs at once: leaving in the loading state marks a full reload.
  MapScreenLoading::GoBack();
}

void MapScreen::SetIdle() { NotifyBusy(false); }

// The error itself is told by the handlers whose raise throws it (the unhandled-exception
// message); no shapes load any more, so the redraw of their progress ends. The error is latched
// and no work of the screen follows it, so the busy mark the shapes' load set ends with it: no
// wait operation follows a failed read to end it, and the next screen switch is not ours to count on.
void MapScreen::OnError(const std::string&) {
  redrawTimer_->Stop();
  NotifyBusy(false);
}

// Movement ----------------------------------------------------------------------------------------

void MapScreen::StopMoving() {
  if (map_) Dll::ThrowIfFailed(Controller()->EndKeyNavigation());
}

void MapScreen::Step(int dx, int dy) {
  Cartavel::IController* c = Controller();
  Dll::ThrowIfFailed(dy > 0 ? c->StepDown() : dy < 0 ? c->StepUp() : dx < 0 ? c->StepLeft() : c->StepRight());
}

void MapScreen::ZoomStep(int direction) {
  Dll::ThrowIfFailed(direction > 0 ? Controller()->ZoomInStep() : Controller()->ZoomOutStep());
}

void MapScreen::NextBackground() {
  Dll::Result result = Dll::Result::Success();
  if (map_) Dll::ThrowIfFailed(map_->GetCore()->GetImageStorageManager()->SelectNextLayer(result));
}

void MapScreen::FitAll() {
  Controller()->SetFitEnabled(true);
  Dll::ThrowIfFailed(Controller()->FitView());
}

void MapScreen::ToggleFirstRenderFlag() {
  if (!map_) return;
  Cartavel::IRenderConfig& config = *map_->GetCore()->GetRenderConfig();
  Cartavel::RenderSettings settings = *config.GetSettings();
  settings.ShowDebugInfo = settings.ShowDebugInfo ? 0 : 1;
  Dll::ThrowIfFailed(config.ApplySettings(settings));
}

void MapScreen::StartMotion(MapMotion motion) {
  Cartavel::IController* c = Controller();
  switch (motion) {
    case MapMotion::Up: Dll::ThrowIfFailed(c->StartMoveUp()); break;
    case MapMotion::Down: Dll::ThrowIfFailed(c->StartMoveDown()); break;
    case MapMotion::Left: Dll::ThrowIfFailed(c->StartMoveLeft()); break;
    case MapMotion::Right: Dll::ThrowIfFailed(c->StartMoveRight()); break;
    case MapMotion::ZoomOut: Dll::ThrowIfFailed(c->StartZoomOut()); break;
    case MapMotion::ZoomIn: Dll::ThrowIfFailed(c->StartZoomIn()); break;
  }
}

void MapScreen::MoveBy(float dx, float dy) { Dll::ThrowIfFailed(Controller()->MoveBy(dx, dy)); }

void MapScreen::ZoomInAt(float x, float y) {
  Cartavel::IMapViewer& viewer = *map_->GetCore()->GetMapViewer();
  const float point[2] = {x, y};
  Cartavel::MarshalUnivCoord at{};
  viewer.ScreenToCoord(at, point);
  Cartavel::ViewState view{};
  viewer.GetViewState(view);
  view.center = at;
  view.zoom *= 2;  // half the ground length a pixel shows
  Dll::Result result = Dll::Result::Success();
  Dll::ThrowIfFailed(viewer.SetViewState(result, view));
}

void MapScreen::RunMapAction() {
  MapControl::CMapController* controller = MapControl::GetMapController();
  if (!controller || !map_) return;
  Cartavel::ShapeId id{};
  const bool selected = !map_->GetCore()->GetLayersDrawingManager()->GetSelectedShapeId(&id)->IsNil();
  const CGUICommandPtr command = selected ? controller->GetObjectTapCommand() : controller->GetMainCommand();
  if (!command) return;
  // The point editor opens on the map's current object; one the map cannot read raises here and
  // nothing is posted.
  if (selected) SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::EditPointModel>()->SetPointId(model_->selectedObjectId);
  CGUICommandHandler::Instance().AddCommand(command);
}

// Database events, marker, background, bottom line ---------------------------------------------------

void MapScreen::ApplyDatabaseEvents() {
  if (!map_) return;
  // Without a device manager (a screen shown alone) the GUI counts as running.
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  const bool guiActive = devices == nullptr || devices->GetSystemState().IsGuiActive();
  const MapControl::MapEventGate gate{guiActive, SettingOn("Stng/Maps/Draw/DebugParameters/IsDbEventTrackingDisabled"),
                                      &model_->fullReload};
  const MapControl::MapEventTarget target{map_->GetCore()->GetLayersDrawingManager(), &IsUnreferencedLayer};
  model_->Drain([&](const SCREEN_MODEL::MapModel::EventPtr& event) {
    try {
      MapControl::HandleDatabaseEvent(*event, gate, target);
    } catch (const std::exception&) {
      // The map no longer matches the database: the next show reads it again.
      model_->fullReload = 1;
    }
  });
  InvalidateArea();
}

void MapScreen::UpdatePositionMarker() {
  if (!map_) return;
  // A CoGo preview shows computed points only: the receiver would read as one of them.
  const MapControl::CMapController* controller = MapControl::GetMapController();
  const MapControl::ReceiverPositionRecord position =
      MapControl::ReceiverPositionForMap(controller != nullptr && controller->IsCoGoActive(),
                                         SettingOn("Stng/Maps/Draw/IsShowGpsPos"), ReceiverPosition());
  MapControl::UpdateReceiverPositionMarker(*map_->GetCore()->GetLayersDrawingManager()->GetGpsLayerManager(), position);
  map_->InvalidateArea();
}

std::wstring MapScreen::GetBackgroundImagePath() {
  if (!SettingOn("Stng/Maps/Draw/IsBackgroundVisible")) return std::wstring();
  const std::wstring name = Setting("Stng/Maps/Draw/BackgroundFilename");
  // A bare file name, the empty one too, lies in the map's own folder.
  if (name.find_first_of(L"/\\") == std::wstring::npos)
    return Util::CombinePath(GetMapResourceFolder(12), name);
  return name;
}

void MapScreen::ApplyBackgroundImage(const std::wstring& path) {
  try {
    map_->OpenBackgroundMap(path);
  } catch (const std::exception&) {
    SetSetting("Stng/Maps/Draw/BackgroundFilename", L"");
    SetSetting("Stng/Maps/Draw/IsBackgroundVisible", L"off");
    map_->OpenBackgroundMap(std::wstring());
  }
}

void MapScreen::SetBottomLine(const BottomLineButtons& record) {
  bottomLine = record;
  if (CKP4ScreenManager* screens = CKP4ScreenManager::Instance())
    if (screens->GetCurrentScreenObject() == this)
      if (CKP4BottomLine* line = screens->GetBottomLine()) line->SetButtons(bottomLine);
}

void MapScreen::SetWaitingBottomLine() {
  BottomLineButtons record = BottomLineButtons::MakeBackApplyInactiveNoBackground();
  record.SetFirstOption(true);
  SetBottomLine(record);
}

void MapScreen::SetLoadingBottomLine() {
  BottomLineButtons record = BottomLineButtons::MakeCancelApplyInactive();
  record.right.command.reset();
  record.right.pressCommand.reset();
  record.left.pressCommand.reset();
  // The loader answers the cancel while the points are read.
  record.left.command = CGUICommandPtr(new Commands::CommandWithHandler([this] { adapter_.RequestCancel(); }));
  record.SetFirstOption(true);
  SetBottomLine(record);
  ShowTopStatusBar(false);
}

void MapScreen::ShowTopStatusBar(bool shown) {
  if (CGUICompositeObject* bar = GetStatusBar()) bar->SetInvisible(!shown);
}

void MapScreen::SetMapBottomLine() {
  BottomLineButtons record = BottomLineButtons::MakeEmpty();
  const auto motion = [this](Dll::Result (Cartavel::IController::*op)()) {
    return CGUICommandPtr(new Commands::CommandWithHandler([this, op] {
      if (map_) Dll::ThrowIfFailed((Controller()->*op)());
    }));
  };
  record.left.pressCommand = motion(&Cartavel::IController::StartZoomOut);
  record.left.command = motion(&Cartavel::IController::StopMotion);
  record.right.pressCommand = motion(&Cartavel::IController::StartZoomIn);
  record.right.command = motion(&Cartavel::IController::StopMotion);
  SetBottomLine(record);
  ShowTopStatusBar(false);
}
