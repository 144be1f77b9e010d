#pragma once
// Screen 203: the current map over the whole screen in the map control, with its layers and
// shapes loaded (the shapes on the screen's own loader thread), kept in step with the map
// database, the receiver's position marker, and pan and zoom by keys, touches, drags, double
// taps and the two bottom-line buttons. What an input means in which loading state is the
// state machine's (`MapScreenStuff::MapScreenController`); this class does the work it asks for.
//
// A loader outcome reaches the screen through the kit queue; it carries the screen's generation,
// which leaving the screen or destroying it moves on, so an outcome of an abandoned load does
// nothing (no late "go back" from another screen).

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "MapControl/Loading/MapControlDatabaseAdapter.h"
#include "MapControl/MapData/ReceiverMarker.h"
#include "Screens/MapScreens/MapScreenController.h"
#include "Screens/StatusScreens/CKP4StatusBarScreen.h"

class DummyControl;
class OglStateStack;
class TimerControl;

namespace Cartavel {
class IController;
}
namespace MapControl {
class CartavelLibrary;
class MapControl;
class MapControlSettingsAdapter;
class MapControlUiBase;
}  // namespace MapControl
namespace SCREEN_MODEL {
class MapModel;
}
namespace Util {
class CommandHandler;
}

// What the map screen takes from the program around it; an empty field is the program's own.
struct MapScreenEnvironment {
  std::function<MapControl::CartavelLibrary*()> renderer;
  std::function<OglStateStack*()> glStack;
  std::function<SCREEN_MODEL::MapModel*()> model;
  // The receiver's last solution with a position; none without one.
  std::function<std::optional<MapControl::ReceiverPositionRecord>()> receiverPosition;
};
void SetMapScreenEnvironment(MapScreenEnvironment environment);

// A status-bar screen for its pending overheat notice, which shows when the map comes up. The focus
// stays in the screen, not on the bar's map button: the keys move the map only while it is there.
class MapScreen : public CKP4StatusBarScreen, public MapScreenStuff::IMapScreenOperations {
 public:
  static constexpr int kScreenId = 203;
  static constexpr int kMapControlId = 6;
  static constexpr int kEventsPeriodMs = 1000;
  static constexpr int kRedrawPeriodMs = 200;
  static constexpr unsigned kMarkerPeriodMs = 1000;
  static constexpr const char* kPositionFromMap = "Stng/Temporary/MapDraw/Point/PositionFromMap/";
  // What the renderer's input hook is told: a press, a release, a key down, a key up.
  static constexpr int kHostPress = 0;
  static constexpr int kHostRelease = 1;
  static constexpr int kHostKeyDown = 2;
  static constexpr int kHostKeyUp = 3;

  explicit MapScreen(const ScreenCreateArgs& args);
  ~MapScreen() override;

  // Kit input and drawing.
  bool DoButtonDown(eC_Value absX, eC_Value absY) override;
  bool DoButtonUp(eC_Value absX, eC_Value absY) override;
  bool DoDrag(eC_Value dx, eC_Value dy, eC_Value absX, eC_Value absY) override;
  bool DoDoubleClick(eC_Value absX, eC_Value absY) override;
  bool DoDraw() override;
  bool DoPostDraw() override;
  void DoAnimate(const eC_Value& tickFactor) override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  bool FocusFirst() override;
  // True when the keyboard focus is on the screen or on an object inside it.
  bool FocusIsInside() const;
  bool OnKeyDown(int key) override;
  bool OnKeyUp(int key) override;
  void OnDeactivate() override;
  void CollectAutoTestObjects(AutoTests::AutoTestObjectMap& objects) override;

  // The machine's operations.
  bool NeedsReload() override;
  void StartLayersLoading() override;
  void StartShapesLoading() override;
  void StartMapControlFilling() override;
  void InitializeMap() override;
  void ShowReadingProgress() override;
  void AbortLoaderAndWait() override;
  void StopMoving() override;
  void RunMapAction() override;
  void Step(int dx, int dy) override;
  void ZoomStep(int direction) override;
  void NextBackground() override;
  void FitAll() override;
  void ToggleFirstRenderFlag() override;
  void StartMotion(MapScreenStuff::MapMotion motion) override;
  void MoveBy(float dx, float dy) override;
  void ZoomInAt(float x, float y) override;
  void GoBack() override;
  void SetIdle() override;
  void OnError(const std::string& text) override;

  // Applies the queued map database events (the 1000 ms timer and each initialisation).
  void ApplyDatabaseEvents();
  // "Stng/Maps/Draw/BackgroundFilename" when the background is on, a bare file name in the map
  // resource folder; empty when off.
  static std::wstring GetBackgroundImagePath();

  MapScreenStuff::MapScreenController& GetController() { return *machine_; }
  MapControl::MapControl* GetMapControl() const { return map_; }
  MapControl::MapControlDatabaseAdapter& GetAdapter() { return adapter_; }
  // The "Map Database Loader" queue; tests hold it to see what it refuses.
  Util::CommandHandler& GetLoader() { return *loader_; }
  // The loader queue is running or holding a command.
  bool IsLoaderBusy();
  // The error the machine holds; empty outside its error state.
  std::string GetErrorText() const { return machine_->GetErrorText(); }
  // The receiver marker's screen rectangle contains the point.
  bool IsOnReceiverMarker(float x, float y) const;

 private:
  struct Generation;
  void PrepareLayersLoading();
  void NotifyHostInput(int code);
  void PrepareMapControl();
  void SetWaitingBottomLine();
  // The fill's wait step: the read shapes put into the layers made by the layer step.
  void FillMapControl();
  void SetLoadingBottomLine();
  void SetMapBottomLine();
  // The top status bar is hidden while the screen's own bottom line shows (loading and map).
  static void ShowTopStatusBar(bool shown);
  void SetBottomLine(const BottomLineButtons& record);
  void ApplyBackgroundImage(const std::wstring& path);
  void UpdatePositionMarker();
  void StoreViewCentre();
  void OnOutcome(const MapControl::MapLoadOutcome& outcome);
  void EnableMap(bool on);
  // -1 when nothing is selected or the store names no layer for it.
  int SelectedObjectLayerNumber();
  // Runs a raise; what it throws makes the screen uncacheable and is logged (the machine has
  // shown the error once).
  template <class Raise>
  void Guarded(Raise raise);
  Cartavel::IController* Controller() const;

  SCREEN_MODEL::MapModel* model_ = nullptr;
  std::unique_ptr<SCREEN_MODEL::MapModel> ownModel_;
  MapControl::MapControlDatabaseAdapter adapter_;
  std::unique_ptr<Util::CommandHandler> loader_;
  std::unique_ptr<MapScreenStuff::MapScreenController> machine_;
  TimerControl* eventsTimer_ = nullptr;
  TimerControl* redrawTimer_ = nullptr;
  DummyControl* focus_ = nullptr;
  MapControl::MapControl* map_ = nullptr;
  std::unique_ptr<MapControl::MapControlSettingsAdapter> settingsAdapter_;
  std::shared_ptr<MapControl::MapControlUiBase> ui_;
  std::shared_ptr<Generation> generation_;
  std::atomic<unsigned> loadGeneration_{0};  // of the load the loader runs
  bool markerTimer_ = false;
  bool selectionSubscribed_ = false;
};
