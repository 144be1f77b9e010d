#pragma once
// The kit control that shows one map: it owns a renderer core, hands it the program's services,
// draws a frame of it whenever the kit paints the control and writes the overlay over it, and
// carries out the core's requests to redraw and to run its animation timer.

#include "Cartavel/IMapControlCore.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "MapControl/Control/MapOverlay.h"
#include "MapControl/Control/MapOverlayDrawing.h"
#include "MapControl/Control/MapControlUiBase.h"
#include "MapControl/Loading/MapControlDatabaseAdapter.h"
#include "Utils/Text/Guid.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace MapControl {

class CartavelLibrary;
class MapMarkerImages;

// What the control asks of the program around it.
struct MapControlServices {
  CoordConverter toWgs84;
  CoordConverter toLocal;
  CurrentCoordSystem currentSystem;
  Cartavel::ITextProvider* textProvider = nullptr;  // the program's translation when null
  std::function<std::wstring()> caption;       // the map controller's caption
  std::function<ImageResource_t()> modeImage;  // the controller's mode image, 0 for none
  // The six marker images; they must outlive the control. The control sets the fonts. When
  // `markerImages` is set, the control keeps it and hands the core its images instead.
  Cartavel::ResourceRecord markers{};
  std::shared_ptr<const MapMarkerImages> markerImages;
  // A draw or tick that failed: the map screen stops working on the map. Called after the
  // failure was logged and reported.
  std::function<void()> onFailure;
  // How the failure is reported; the program's unhandled-exception report when empty. Anything
  // thrown that was no std::exception comes as one whose text is "Unknown exception".
  std::function<void(const std::exception&)> reportFailure;
};

// Released through the library that made it.
using MapCorePtr = std::shared_ptr<Cartavel::IMapControlCore>;
MapCorePtr AdoptCore(Cartavel::IMapControlCore* core);
// A new core made by the renderer library; throws std::runtime_error "Can't create map control
// core" when the library gives none.
MapCorePtr CreateMapCore(const CartavelLibrary& library);

class MapControl : public CGUICompositeObject, public IAdapterMapControl {
 public:
  static constexpr unsigned kTimerPeriodMs = 30;

  // `render` is the back end the core draws through; the control releases it after the core.
  MapControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
             Cartavel::IRender* render, MapCorePtr core, MapControlServices services, OverlayStyles styles,
             ObjectHandle_t id = NO_HANDLE);
  ~MapControl() override;

  Cartavel::IMapControlCore* GetCore() const override { return core_.get(); }
  // The builder of the coordinate kind the map shows; throws std::runtime_error "Unknown
  // coordinate system" for a kind without one.
  BaseCoordStringBuilder& GetCoordTextBuilder();
  bool IsTimerRunning() const;
  // The current map's coordinate system, as the database adapter stored it while the map screen
  // initialised.
  void SetMapCoordSystemId(const GUID& id) override { mapCoordSystemId_ = id; }
  const GUID& GetMapCoordSystemId() const { return mapCoordSystemId_; }

  // The background tile database the core shows; an empty path shows none. A failure (the file
  // cannot be opened or holds no tiles) raises std::domain_error and keeps the previous one.
  void OpenBackgroundMap(const std::wstring& path);
  // Empty while no background map is open.
  std::wstring GetBackgroundMapName();

  // A variant that differs from the current one replaces it and is attached and rebuilt; the
  // same variant again (or one of the same style) changes nothing.
  void SetUi(const MapControlUiPtr& ui);
  MapControlUiPtr GetUi() const { return ui_; }

  bool DoDraw() override;
  void DoAnimate(const eC_Value& tickFactor) override;
  // The core's controller may run its timer only while the map is seen (the deep form of the
  // kit comes through here too).
  void SetInvisible(bool invisible) override;

 private:
  static void OnRedrawRequest(void* self);
  static void OnStartTimer(void* self);
  static void OnStopTimer(void* self);

  int ShownCoordKind();
  Cartavel::TMarshalRect<float> AbsoluteRect() const;
  // `e` is null when what was thrown was no std::exception.
  void ReportFailure(const std::exception* e);

  std::unique_ptr<Cartavel::IRender, void (*)(Dll::IObject*)> render_;
  MapCorePtr core_;
  CoordTextBuilders coordTextBuilders_;
  MapControlHandlePtr selfHandle_;
  MapControlUiPtr ui_;
  GUID mapCoordSystemId_{};
  MapControlServices services_;
  OverlayStyles styles_;
};

}  // namespace MapControl
