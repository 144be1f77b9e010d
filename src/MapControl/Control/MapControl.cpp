#include "MapControl/Control/MapControl.h"

#include "Commands/CommandFunctions.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "MapControl/Control/MapControlHost.h"
#include "MapControl/Control/MapMarkerImages.h"
#include "MapControl/Render/CartavelLibrary.h"
#include "MapControl/Render/GuilianiRender.h"
#include "Utils/Diagnostics/ThreadStatistics.h"
#include "Utils/Library/AutoReleasePool.h"
#include "Utils/Logging/Log.h"

#include <stdexcept>
#include <utility>

namespace MapControl {

MapCorePtr AdoptCore(Cartavel::IMapControlCore* core) { return MapCorePtr(core, &Dll::ReleaseObject); }

MapCorePtr CreateMapCore(const CartavelLibrary& library) {
  Cartavel::IMapControlCore* core = library.CreateMapControlCore();
  if (!core) throw std::runtime_error("Can't create map control core");
  return AdoptCore(core);
}

MapControl::MapControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                       Cartavel::IRender* render, MapCorePtr core, MapControlServices services,
                       OverlayStyles styles, ObjectHandle_t id)
    : CGUICompositeObject(parent, x, y, width, height, id),
      render_(render, &Dll::ReleaseObject),
      core_(std::move(core)),
      selfHandle_(std::make_shared<MapControlHandle>()),
      services_(std::move(services)),
      styles_(styles) {
  if (!core_) throw std::invalid_argument("MapControl needs a renderer core");
  // Touches go to the map screen, which hands them to the core's controller; the control's own
  // buttons still get theirs.
  SetClickThrough(true);
  SetFocussable(false);

  Cartavel::IMapViewer& viewer = *core_->GetMapViewer();
  coordTextBuilders_[1] = std::make_shared<Wgs84CoordStringBuilder>(viewer, services_.toWgs84, services_.currentSystem);
  coordTextBuilders_[2] = std::make_shared<LocalCoordStringBuilder>(viewer, services_.toLocal);

  const CGUIRect rect = GetAbsRect();
  const ScaleBaseLines lines = MakeScaleBaseLines(rect.x1, rect.y1, GetWidth(), GetHeight());
  viewer.SetMeasuringSegments(lines.horizontal, lines.vertical);

  Dll::ThrowIfFailed(core_->GetController()->SetHost(this, &OnRedrawRequest, &OnStartTimer, &OnStopTimer));
  Cartavel::IRenderConfig& config = *core_->GetRenderConfig();
  // Without a translator of its own the core translates through the program's.
  config.SetHost(MakeHostRecord(services_.textProvider ? services_.textProvider : &ProgramTextProvider(),
                                render_.get()));
  config.SetViewport(AbsoluteRect());
  config.SetResources(services_.markerImages ? services_.markerImages->Record() : WithMarkerFonts(services_.markers));
  // A core starts out with its timer forbidden; without this no motion or tile load would ever
  // animate the map.
  core_->GetController()->SetTimerEnabled(!IsInvisible());
  selfHandle_->control = this;
}

void MapControl::SetInvisible(bool invisible) {
  CGUICompositeObject::SetInvisible(invisible);
  if (core_) core_->GetController()->SetTimerEnabled(!IsInvisible());
}

MapControl::~MapControl() {
  // The variant goes while the control and its core still exist; holders of the handle then see
  // that the control is gone.
  ui_.reset();
  selfHandle_->control = nullptr;
  coordTextBuilders_.clear();
  core_.reset();
}

int MapControl::ShownCoordKind() {
  Cartavel::CoordSystemInfo info{};
  core_->GetLayersDrawingManager()->GetCoordSystemInfo(&info);
  return info.kind;
}

BaseCoordStringBuilder& MapControl::GetCoordTextBuilder() {
  BaseCoordStringBuilder* builder = FindCoordTextBuilder(coordTextBuilders_, ShownCoordKind());
  if (!builder) throw std::runtime_error("Unknown coordinate system");
  return *builder;
}

Cartavel::TMarshalRect<float> MapControl::AbsoluteRect() const {
  const CGUIRect rect = GetAbsRect();
  return {rect.x1, rect.y1, rect.x2, rect.y2};
}

bool MapControl::DoDraw() {
  try {
    const Cartavel::TMarshalRect<float> area = AbsoluteRect();
    core_->GetRenderConfig()->SetViewport(area);
    // The kit's back end keeps the frame's pixels and draws them again while the frame's drawing
    // stays the same; the overlay below is drawn every time.
    auto* kitRender = dynamic_cast<GuilianiRender*>(render_.get());
    if (kitRender) kitRender->BeginMapFrame(PixelArea::Around(area.left, area.top, area.right, area.bottom));
    const Dll::Result drawn = core_->GetController()->DrawFrame();
    // Closed also after a failed frame, so the back end draws directly again.
    if (kitRender) {
      const Dll::Result ended = kitRender->EndMapFrame();
      if (drawn.code != Dll::ResultCode::Success) kitRender->ForgetMapFrame();
      Dll::ThrowIfFailed(drawn);
      Dll::ThrowIfFailed(ended);
    } else {
      Dll::ThrowIfFailed(drawn);
    }
    // A kind without a builder blanks the texts rather than failing every frame.
    const OverlayTexts texts = MakeOverlayTexts(coordTextBuilders_, ShownCoordKind(),
                                                services_.caption ? services_.caption() : std::wstring());
    const CGUIRect rect = GetAbsRect();
    DrawMapOverlay(texts, styles_, ImageResource_t{services_.modeImage ? services_.modeImage() : 0}, rect.x1,
                   rect.y1, GetWidth(), GetHeight());
    return true;
  } catch (const std::exception& e) {
    ReportFailure(&e);
  } catch (...) {
    ReportFailure(nullptr);
  }
  return false;
}

void MapControl::DoAnimate(const eC_Value&) {
  if (IsInvisible()) return;
  try {
    Dll::ThrowIfFailed(core_->GetController()->OnTimer());
  } catch (const std::exception& e) {
    ReportFailure(&e);
  } catch (...) {
    ReportFailure(nullptr);
  }
}

namespace {

// What was thrown when it was no std::exception: reported under that base's name.
class UnknownMapFailure : public std::exception {
 public:
  const char* what() const noexcept override { return "Unknown exception"; }
};

}  // namespace

void MapControl::ReportFailure(const std::exception* e) {
  const std::string reason = e ? std::string("Unhandled exception: ") + e->what() : "Unhandled unknown exception.";
  // The kit's pass catches everything, a report that throws too.
  try {
    ThreadStatistics::Instance().Dump(reason);
    // The map screen stops working on the map before the report is posted.
    if (services_.onFailure) services_.onFailure();
    if (services_.reportFailure) {
      if (e) {
        services_.reportFailure(*e);
      } else {
        services_.reportFailure(UnknownMapFailure());
      }
    } else if (e) {
      Commands::ReportUnhandledException(*e);
    } else {
      Commands::ReportUnknownException();
    }
  } catch (...) {
  }
}

bool IsSameUi(const MapControlUiPtr& a, const MapControlUiPtr& b) {
  if (a == b) return true;
  if (!a || !b) return false;
  return a->GetStyleName() == b->GetStyleName();
}

void MapControl::SetUi(const MapControlUiPtr& ui) {
  if (IsSameUi(ui_, ui)) return;
  ui_ = ui;
  if (!ui_) return;
  ui_->Attach(selfHandle_);
  ui_->Rebuild();
}

void MapControl::OpenBackgroundMap(const std::wstring& path) {
  Dll::Result result = Dll::Result::Success();
  Dll::ThrowIfFailed(core_->GetImageStorageManager()->OpenStorage(result, path.c_str()));
}

std::wstring MapControl::GetBackgroundMapName() {
  // The pool owns the copy the core hands back and frees it when it goes.
  Dll::AutoReleasePool pool;
  const wchar_t* name = core_->GetImageStorageManager()->GetStoragePath(&pool);
  return name ? std::wstring(name) : std::wstring();
}

bool MapControl::IsTimerRunning() const { return CGUITimer::Instance().HasAnimationCallback(this, kTimerPeriodMs); }

void MapControl::OnRedrawRequest(void* self) {
  auto* control = static_cast<MapControl*>(self);
  if (control->IsInvisible()) return;
  control->InvalidateArea();
  // With forced redraws the whole screen follows at once, not only the map's area.
  const Cartavel::RenderSettings* settings = control->core_->GetRenderConfig()->GetSettings();
  if (settings && settings->IsRedrawForced != 0 && CGfxWrap::GetInstance()) CGfxWrap::GetInstance()->Refresh();
}

void MapControl::OnStartTimer(void* self) {
  auto* control = static_cast<MapControl*>(self);
  if (!control->IsTimerRunning()) CGUITimer::Instance().AddAnimationCallback(control, kTimerPeriodMs);
  Util::Log("Map control timer is started", true, Util::LogMapScreen);
}

void MapControl::OnStopTimer(void* self) {
  auto* control = static_cast<MapControl*>(self);
  if (control->IsTimerRunning()) CGUITimer::Instance().RemoveAnimationCallback(control);
  Util::Log("Map control timer is stopped", true, Util::LogMapScreen);
}

}  // namespace MapControl
