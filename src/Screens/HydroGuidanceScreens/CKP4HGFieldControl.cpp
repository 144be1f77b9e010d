/*
 * Draws the hydro guidance picture and also drives the guidance: the animation timer invalidates
 * the shown control, and each redraw runs one frame. A frame loads a pending field, applies a
 * changed layout, moves the vessel, records the path, steps the guidance and builds the texts;
 * drawing and the zoom step follow. The session's guidance state is shared by all these steps and
 * by the touch handlers. WorldToScreen, ScreenToWorld and the top view's GL matrix express one
 * mapping and must change together. Local coordinates are metres, x to the north and y to the
 * east.
 */
#include "Screens/HydroGuidanceScreens/CKP4HGFieldControl.h"

#include <GLES/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <filesystem>

#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "Guidance/EngineParameters.h"
#include "Guidance/FieldFolder.h"
#include "Guidance/GuidanceField.h"
#include "Guidance/LocalFrame.h"
#include "Guidance/ReceiverInput.h"
#include "Commands/HydroCommands/NearestObjectCommands.h"
#include "Guidance/VehicleSimulator.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "Utils/OpenGL/TrackPointRing.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Fonts/CFntWrapFreeTypeGL.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/GuidanceDrawing/BoatSymbol.h"
#include "Screens/Bases/GuidanceDrawing/CompassRose.h"
#include "Screens/Bases/GuidanceDrawing/GridState.h"
#include "Screens/Bases/GuidanceDrawing/GuidanceOglState.h"
#include "Screens/Bases/GuidanceDrawing/GuidanceTimeText.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"
#include "Screens/Bases/GuidancePanels/GuidanceFonts.h"
#include "Screens/Bases/GuidancePanels/KitGlArea.h"
#include "Screens/HydroGuidanceScreens/CKP4HGActionScreen.h"
#include "Screens/HydroGuidanceScreens/CKP4HGControlPanel.h"
#include "Screens/HydroGuidanceScreens/HydroSession.h"
#include "Screens/HydroGuidanceScreens/HydroSymbols.h"
#include "Screens/HydroGuidanceScreens/HydroTaskDrawing.h"
#include "Utils/OpenGL/GluMatrices.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace {

// Degrees in a radian, 180 / pi; ShowPosition turns latitude and longitude into degrees with it.
constexpr float kDegrees = 57.29577951f;
constexpr wchar_t kContext[] = L"HG Field Control";
constexpr char kFieldNameSetting[] = "Stng/Guidance/Field/FieldName";
// Indexed by the solution type, 0 to 5. The value 4, a fixed solution, is the one the path filter
// and the blinking text test for.
const wchar_t* const kSolutionNames[] = {L"N/A", L"Stand Alone", L"Code Diff", L"RTK Float", L"RTK Fixed",
                                         L"ENTERED_CONSTANT_POS"};

std::wstring GuidanceFolder() { return Util::GetDataDirectory() + L"/Guidance"; }

HydroGuidanceScreens::HydroSession& Session() { return HydroGuidanceScreens::HydroSession::Instance(); }
bool SimulatorOn() { return Guidance::IsSimulatorOn(); }

std::wstring Tr(const wchar_t* text) {
  return Localization::Translate(eC_String(text), eC_String(kContext)).Text.ToWide();
}

// The status text's frame counter after one more frame: it runs down to 0, and a warning keeps it
// running. The text shows while bit 2 of the counter is clear, so it blinks in groups of four.
int NextStatusCount(int count, bool warning) { return --count < 0 ? (warning ? 16 : 0) : count; }

std::wstring Format(const wchar_t* format, double value) {
  wchar_t text[64];
  std::swprintf(text, 64, format, value);
  return text;
}

// The linear part of the top view: r = (a dx + b dy, c dx + d dy) for a local offset d.
struct Basis {
  float a, b, c, d;
};

}  // namespace

CKP4HGFieldControl::CKP4HGFieldControl(CGUICompositeObject* parent, eC_Value width, eC_Value height, int viewLeft,
                                       int viewTop, ObjectHandle_t id)
    : CGUICompositeObject(parent, 0, 0, width, height, id) {
  GetFieldOglState().SetRect(viewLeft, viewTop, static_cast<int>(width), static_cast<int>(height));
  // A folder that exists already or cannot be made is no error here; the error code keeps
  // create_directories from throwing.
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(GuidanceFolder()), ignored);
  Guidance::SubscribeListeners();
  // Appended: the tractor view writes the same file. A file that cannot be opened leaves the log
  // closed, and every line is dropped.
  debugLog_.OpenForAppend(Util::WideToUtf8(GuidanceFolder()) + "/debug.txt");
  // Room for all five at once, so no reference is moved while the others are added.
  fonts_.reserve(5);
  for (const PlacedText::Font font : {PlacedText::kLabel, PlacedText::kNotice, PlacedText::kSolution,
                                      PlacedText::kStatus, PlacedText::kGuidance})
    fonts_.emplace_back(static_cast<FontResource_t>(font));
  CGUITimer::Instance().AddAnimationCallback(this, kPeriodMs);
  // The smoother belongs to the shared receiver input, so this window holds for its other users
  // too.
  Guidance::ReceiverInput::Instance().HeadingSmoother().window = 10;
  // The anchor, the metres per pixel and the zones must be there before the first frame, which
  // recomputes them only when layoutChanged is set.
  UpdateLayout();
}

CKP4HGFieldControl::~CKP4HGFieldControl() {
  debugLog_.Close();
  // The timer holds a plain pointer to this control and would go on calling it after its end.
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
}

// Without a screen the panel counts as not busy.
bool CKP4HGFieldControl::IsPanelBusy() const { return screen_ && screen_->GetControlPanel().IsPanelBusy(); }

void CKP4HGFieldControl::ResetPanel() {
  if (screen_) screen_->GetControlPanel().EnableAll();
}

// Opens the field named in the settings and returns false only if a named field could not be
// opened. With no name it returns true at once and leaves the engine's present field alone.
bool CKP4HGFieldControl::OpenField() {
  const std::wstring name = Settings::GetValueTextById(kFieldNameSetting);
  if (name.empty()) return true;
  Guidance::FieldFolder folder(GuidanceField::Instance(), Guidance::GuidanceSession::Instance().GetCoverage(),
                               LocalFrame::Instance());
  std::wstring component;
  auto& engine = Guidance::GuidanceSession::Instance().Engine();
  // The field shown before is gone whatever the outcome. The name comes from a settings file: only
  // a single folder name under the guidance folder. Every failure is told alike, by the box;
  // nothing is logged.
  engine.ClearField();
  // The order counts: the name check fills component, which OpenField then takes, and the first
  // failure stops the rest.
  const bool opened = Guidance::IsValidFieldName(name, component) &&
                      folder.SetFolder(Util::WideToUtf8(GuidanceFolder())) && folder.OpenField(component);
  // Runs after a failure too, so that the strips match the field that has just been cleared.
  engine.RebuildStrips();
  if (opened) return true;
  // The name is forgotten, so the next load takes the empty-name way out instead of failing with
  // the same box again.
  Settings::SetValue<std::wstring>(kFieldNameSetting, L"", 0);
  ShowMessageBox(eC_String(Tr(L"Can't open field: ") + name), 0, 1);
  return false;
}

void CKP4HGFieldControl::DebugLine(const std::string& what) {
  if (!Guidance::GetLogging()) return;
  static char timeText[GuidanceCommands::kTimeTextSize];
  if (debugLog_.IsOpen()) debugLog_.Line(what + " " + GuidanceCommands::FormatLocalTime(timeText));
}

void CKP4HGFieldControl::LoadFieldStep() {
  auto& session = Session();
  if (session.fieldLoaded) {
    loadDelay_ = 0;
    return;
  }
  // The second frame after the flag was cleared: the first one shows the view first.
  if (loadDelay_++ < 1) return;
  OpenField();
  ResetPanel();
  // Set whatever OpenField returned; otherwise a field that fails to open would bring up its
  // message box again and again.
  session.fieldLoaded = true;
  loadDelay_ = 0;
}

HydroGuidance::GuidanceState& CKP4HGFieldControl::State() const { return Session().State(); }

// The stored flag true means north up, so it is inverted here.
bool CKP4HGFieldControl::HeadingUp() const { return !State().settings.orientationType; }
bool CKP4HGFieldControl::Vertical() const { return State().settings.horVer; }

// Each mode other than the top view leads back to the top view, the chase view included.
void CKP4HGFieldControl::SwitchViewMode() {
  viewMode_ = viewMode_ == kTopView ? kDriverView : kTopView;
  if (viewMode_ == kDriverView && !IsPanelBusy()) {
    // No tap lands on the map in a perspective view.
    State().nextTapMode = 0;
    ResetPanel();
  }
  // Called after the mode has changed, so a listener that asks this control sees the new one.
  if (onViewMode) onViewMode(viewMode_);
}

// A mode out of range is ignored without a callback. Unlike SwitchViewMode this leaves a pending
// tap mode alone; Tap clears it if the next tap comes in a perspective view.
void CKP4HGFieldControl::SetViewMode(int mode) {
  if (mode < kTopView || mode > kChaseView) return;
  viewMode_ = mode;
  if (onViewMode) onViewMode(viewMode_);
}

void CKP4HGFieldControl::ToggleOrientationType() {
  auto& state = State();
  state.settings.orientationType = !state.settings.orientationType;
  // UpdateLayout is left to the next StepFrame, which moves the anchor and the zones before
  // anything is mapped with them.
  state.layoutChanged = true;
}

void CKP4HGFieldControl::ToggleHorVer() {
  auto& state = State();
  state.settings.horVer = !state.settings.horVer;
  state.layoutChanged = true;
}

void CKP4HGFieldControl::UserZoomIn() {
  // Auto scale goes off first, or the next ScaleStep could undo the user's zoom.
  State().autoScale = false;
  ZoomIn();
}

void CKP4HGFieldControl::UserZoomOut() {
  State().autoScale = false;
  ZoomOut();
}

// Returns whether the zoom changed; the loops in AutoScaleStep end on false. The limit is tested
// before the multiplication, so the scale may end up to one step above kMaxScale.
bool CKP4HGFieldControl::ZoomIn() {
  bool changed = true;
  if (viewMode_ != 0) {
    // In perspective the factor moves the point looked at, without limits. One step in and one out
    // do not cancel: 1.05 * 0.95 = 0.9975.
    factor3d_ *= 1.05f;
  } else if (scale_ >= kMaxScale) {
    changed = false;
  } else {
    scale_ *= State().settings.ScaleFactorStep;
  }
  UpdateScaleBar();
  return changed;
}

// The counterpart of ZoomIn, with the same meaning of the result. The last division may leave the
// scale up to one step below kMinScale.
bool CKP4HGFieldControl::ZoomOut() {
  bool changed = true;
  if (viewMode_ != 0) {
    factor3d_ *= 0.95f;
  } else if (scale_ > kMinScale) {
    scale_ /= State().settings.ScaleFactorStep;
  } else {
    changed = false;
  }
  UpdateScaleBar();
  return changed;
}

// Picks the grid step whose size in pixels is nearest to the preferred one, moving by at most one
// entry a call. It expects the steps in ascending order. With steps 5, 10 and 20, scale 2, pixel
// factor 10 and a preferred size of 100, index 1 gives 200 pixels and index 0 gives 100, so the
// index becomes 0.
void CKP4HGFieldControl::UpdateScaleBar() {
  auto& settings = State().settings;
  const auto& steps = settings.gridSteps;
  if (steps.empty()) return;
  // A reference: the new choice is written into the settings, where BuildTexts and DrawView read
  // it.
  int& index = settings.gridStepIndex;
  // A stored index may not fit the list, and pixels reads the list unchecked.
  index = std::clamp(index, 0, static_cast<int>(steps.size()) - 1);
  const auto pixels = [&](int i) { return static_cast<float>(steps[static_cast<std::size_t>(i)]) * scale_ * settings.gridPixelFactor; };
  const float preferred = static_cast<float>(settings.PreferredGridSize);
  const float p = pixels(index);
  int candidate = index;
  if (p > preferred + 0.1f && index >= 1)
    candidate = index - 1;
  else if (p < preferred - 0.1f && index + 1 < static_cast<int>(steps.size()))
    candidate = index + 1;
  if (candidate == index) return;
  // Whole pixels are compared: distances of 12.9 and 12.1 both count as 12, and the current step
  // stays. This keeps the grid from flickering between two near-equal steps.
  const auto distance = [&](int i) { return static_cast<long>(std::fabs(pixels(i) - preferred)); };
  if (distance(candidate) < distance(index)) index = candidate;
}

void CKP4HGFieldControl::UpdateScaleBarFully() {
  // Each call moves one entry, so a large zoom change can be followed over five entries here.
  for (int i = 0; i < 5; ++i) UpdateScaleBar();
}

// Sets the metres shown at zoom 1, the vessel's place on the control and the auto scale zones. At
// 800 by 480 pixels the aspect is 1.667, so halfWidth_ is 41.67 m and a pixel is 0.104 m; in the
// vertical layout halfWidth_ is 25 m and a pixel 0.0625 m.
void CKP4HGFieldControl::UpdateLayout() {
  const float w = GetWidth(), h = GetHeight();
  aspect_ = h > 0 ? w / h : 1;
  if (Vertical()) {
    halfWidth_ = 25;
    heightUnit_ = 25 / aspect_;
  } else {
    heightUnit_ = 25;
    halfWidth_ = 25 * aspect_;
  }
  metresPerPixel_ = w > 0 ? 2 * halfWidth_ / w : 1;
  // North up puts the vessel in the middle. Heading up moves it back so that more water shows
  // ahead: three quarters down, or a quarter from the left in the vertical layout, where ahead is
  // to the right.
  if (!HeadingUp())
    anchor_ = {w / 2, h / 2, 0};
  else if (Vertical())
    anchor_ = {w / 4, h / 2, 0};
  else
    anchor_ = {w / 2, 3 * h / 4, 0};
  const auto& settings = State().settings;
  const float fractions[3] = {settings.AutoScaleR0, settings.AutoScaleR1, settings.AutoScaleR2};
  // A zone is the control shrunk by f towards the anchor, which keeps its relative place inside.
  // With a height of 480, an anchor at 360 and f = 0.5, the zone runs from 180 to 420, and the
  // anchor is again three quarters down.
  for (int i = 0; i < 3; ++i) {
    const float f = fractions[i];
    const Yt::YVector3f from{anchor_.x * (1 - f), anchor_.y * (1 - f), 0};
    zones_[static_cast<std::size_t>(i)] = {from, Yt::YVector3f{from.x + w * f, from.y + h * f, 0}};
  }
}

bool CKP4HGFieldControl::InsideZone(int zone, const Yt::YVector3f& p) const {
  if (zone < 0 || zone >= 3) return false;
  const auto& z = zones_[static_cast<std::size_t>(zone)];
  // The left and top edges belong to the zone, the right and bottom ones do not.
  return z[0].x <= p.x && p.x < z[1].x && z[0].y <= p.y && p.y < z[1].y;
}

// Puts the free view back on the vessel. The mapping reads these two values only while
// FollowsViewCentre is true.
void CKP4HGFieldControl::ResetViewCenter() {
  auto& state = State();
  state.viewCentre = state.vesselPosition;
  state.viewDirection = state.heading;
}

// Decides whether the mapping takes its centre and direction from the view's own values or from
// the vessel. All users of the mapping must ask it, or labels and taps would part from the
// picture.
bool CKP4HGFieldControl::FollowsViewCentre() const {
  const auto& state = State();
  return state.freeMove || (state.settings.isCenterOnGuidedTrack && state.followMode == 2);
}

// North up is also the fallback for an invalid heading, except where the view has a direction of
// its own.
bool CKP4HGFieldControl::NorthUp() const {
  const auto& state = State();
  return state.settings.orientationType || (state.headingInvalid && !FollowsViewCentre());
}

float CKP4HGFieldControl::ViewAngle() const {
  const auto& state = State();
  if (viewMode_ == 0 && NorthUp()) return 0;
  if (FollowsViewCentre()) return state.viewAngle;
  // Radians clockwise from north, as x is north and y is east: a heading of (0, 1) gives pi / 2,
  // due east.
  return static_cast<float>(std::atan2(state.heading.y, state.heading.x));
}

namespace {

// Turns a local offset into control axes, x to the right and y down. In the horizontal layout the
// direction (or north) maps to (0, -1), up; in the vertical layout it maps to (1, 0), right.
Basis TopViewBasis(bool northUp, bool vertical, Yt::YVector3f direction) {
  if (northUp) return vertical ? Basis{1, 0, 0, 1} : Basis{0, 1, -1, 0};
  const float length = std::hypot(direction.x, direction.y);
  // A zero or non-finite direction cannot be normalised and is replaced by north, which keeps NaN
  // out of every mapped point.
  if (length > 0 && std::isfinite(length)) {
    direction.x /= length;
    direction.y /= length;
  } else {
    direction = {1, 0, 0};
  }
  const float x = direction.x, y = direction.y;
  return vertical ? Basis{x, y, -y, x} : Basis{-y, x, -x, -y};
}

}  // namespace

// Maps local metres to control pixels for the top view, whatever the present mode; height is
// dropped. At 800 by 480, zoom 1 and heading up, k is 9.6, so a point 10 m ahead lies 96 pixels
// above the anchor.
Yt::YVector3f CKP4HGFieldControl::WorldToScreen(const Yt::YVector3f& p) const {
  const auto& state = State();
  const bool centre = FollowsViewCentre();
  const Yt::YVector3f& c = centre ? state.viewCentre : state.vesselPosition;
  const Basis m = TopViewBasis(NorthUp(), Vertical(), centre ? state.viewDirection : state.heading);
  const float dx = p.x - c.x, dy = p.y - c.y, k = scale_ / metresPerPixel_;
  return {anchor_.x + (m.a * dx + m.b * dy) * k, anchor_.y + (m.c * dx + m.d * dy) * k, 0};
}

// The inverse of WorldToScreen in the plane, for taps. Centre and basis must be chosen exactly as
// there.
Yt::YVector3f CKP4HGFieldControl::ScreenToWorld(const Yt::YVector3f& pixel) const {
  const auto& state = State();
  const bool centre = FollowsViewCentre();
  const Yt::YVector3f& c = centre ? state.viewCentre : state.vesselPosition;
  const Basis m = TopViewBasis(NorthUp(), Vertical(), centre ? state.viewDirection : state.heading);
  const float k = metresPerPixel_ / scale_;
  const float rx = (pixel.x - anchor_.x) * k, ry = (pixel.y - anchor_.y) * k;
  // The basis is orthonormal: its inverse is its transpose.
  return {c.x + m.a * rx + m.c * ry, c.y + m.b * rx + m.d * ry, 0};
}

void CKP4HGFieldControl::MoveVessel() {
  auto& state = State();
  if (SimulatorOn()) {
    state.SimulateBoat(Guidance::VehicleSimulator::Instance());
    const auto& v = state.vesselPosition;
    // The limit is a squared distance, so 1000 m is stored as 1000000. The origin follows the
    // vessel to keep local float offsets small; a float that held a northing of five million
    // metres could only step by half a metre. Free move holds this back.
    if (!state.freeMove && v.x * v.x + v.y * v.y + v.z * v.z > state.settings.originResetDistanceSquared) {
      // Worked out from the old origin, so it must come before MoveOrigin.
      const Yt::YVector3d grid{state.origin.x + v.x, state.origin.y + v.y, state.origin.z + v.z};
      state.MoveOrigin(grid, 5, true);
      // The new origin is the vessel's own place, hence a local position of zero.
      state.vesselPosition = {};
      state.simulatorRestart = true;
    }
    return;
  }
  // Tried again each frame until the origin has reached level 4, and before the vessel update,
  // which then sees the new origin.
  if (state.originLevel < 4) state.MoveOriginToFix();
  state.UpdateVesselPosition();
}

std::int64_t CKP4HGFieldControl::UnixTimeNow() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Offers the present position to the recorded path once a frame. The angle is in radians clockwise
// from north.
void CKP4HGFieldControl::RecordPathPoint() {
  auto& state = State();
  HydroGuidance::PathPoint point;
  point.position = state.vesselPosition;
  point.angle1 = static_cast<float>(std::atan2(state.heading.y, state.heading.x));
  point.time = UnixTimeNow();
  point.solutionType = state.solutionType;
  // A float or worse fix is left out when only fixed solutions may be kept.
  if (state.solutionType < 4 && state.settings.UseOnlyRTKFixedSol && !SimulatorOn()) return;
  // The strip is rebuilt only when Append reports true, which saves the work on frames that add no
  // point.
  if (state.path.Append(point, MinTrackPointDistance)) state.UpdateRecordedPathStrip();
}

// Zooms out one step a frame until all the corners to fit are on the control. In a perspective
// view it waits, and the fit goes on once the top view is back.
void CKP4HGFieldControl::ScaleToFitStep() {
  auto& state = State();
  if (viewMode_ != 0) return;
  const float w = GetWidth(), h = GetHeight();
  bool inside = true;
  for (const auto& corner : state.fitCorners) {
    const auto p = WorldToScreen(corner);
    inside = inside && p.x >= 0 && p.x < w && p.y >= 0 && p.y < h;
  }
  if (inside) {
    state.fitMode = false;
    if (state.fitRestoresAutoScale) {
      // The reader, if one is set, goes before the value held in the settings. Setting
      // autoScaleWhileGuiding as well makes the next AutoScaleStep jump to a fitting zoom.
      const bool autoScale = state.readAutoScale ? state.readAutoScale() : state.settings.autoScale;
      state.autoScale = state.autoScaleWhileGuiding = autoScale;
    }
  } else {
    ZoomOut();
  }
  // Cleared after each pass in the top view, so auto scale is put back only if the first pass
  // already finds every corner inside.
  state.fitRestoresAutoScale = false;
}

// Keeps the target at a useful distance from the anchor by zooming, in the top view only. The
// target is the guided point, or the vessel itself when the view is centred on the guided track.
void CKP4HGFieldControl::AutoScaleStep() {
  auto& state = State();
  if (viewMode_ != 0) return;
  const bool guided = state.settings.isCenterOnGuidedTrack && state.followMode == 2;
  const Yt::YVector3f target = guided ? state.vesselPosition : state.targetPoint;
  // Evaluated anew at each call, because every zoom step moves the target's pixel.
  const auto at = [&] { return WorldToScreen(target); };
  const float maxScale = state.settings.AutoScaleMaxScale;
  // A one-time jump: it zooms in until the target leaves zone 1, or out until it enters, all
  // within this frame. Later frames take the single steps below.
  if (state.autoScaleWhileGuiding) {
    state.autoScaleWhileGuiding = false;
    if (InsideZone(1, at())) {
      // Bounded: each step multiplies the zoom, so the limits end it long before this.
      for (int i = 0; i < 1000 && InsideZone(1, at()) && scale_ < maxScale && ZoomIn(); ++i) {
      }
    } else {
      for (int i = 0; i < 1000 && !InsideZone(1, at()) && ZoomOut(); ++i) {
      }
    }
    return;
  }
  const Yt::YVector3f ahead{target.x - state.vesselPosition.x, target.y - state.vesselPosition.y, 0};
  // The part of the way to the target that lies along the heading, negative once it is behind.
  // With heading (1, 0), the vessel at 10 and the target at 30 m north, g is 20.
  const float g = state.heading.x * ahead.x + state.heading.y * ahead.y;
  // A target ahead may only bring the view closer and one behind may only widen it, so zooming
  // does not swing back and forth. In guided mode the target is the vessel, g is 0, and both
  // directions are open. Between the zones the scale rests.
  if (InsideZone(2, at()) && (g >= 0 || guided) && scale_ < maxScale)
    ZoomIn();
  else if (!InsideZone(0, at()) && (g < 0 || guided))
    ZoomOut();
}

// The simulator goes before whatever the receiver reports. The clamp keeps an unexpected type
// inside the six names.
std::wstring CKP4HGFieldControl::SolutionText() const {
  if (SimulatorOn()) return L"Solution: Simulated";
  return std::wstring(L"Solution: ") + kSolutionNames[std::clamp(State().solutionType, 0, 5)];
}

// Builds the texts of one frame in a fresh object and moves it in at the end, so a text that no
// longer applies is empty, which LayoutTexts takes as nothing to place.
void CKP4HGFieldControl::BuildTexts() {
  auto& state = State();
  Texts t;
  const auto& steps = state.settings.gridSteps;
  // The driver's view has a fixed 5 m grid, the same value DrawView uses, so the label agrees with
  // the grid.
  const int step = viewMode_ == kDriverView ? 5
                   : steps.empty()
                       ? 0
                       : steps[static_cast<std::size_t>(std::clamp(state.settings.gridStepIndex, 0, int(steps.size()) - 1))];
  t.scale = Format(L"M%.0f", step);
  t.speed = Format(L"V: %.1f m/s", state.speed);
  if (state.followMode != 0) {
    // More decimals close to the target: 3.26 shows as 3.3 m, 0.15 as 0.15 m.
    t.distance = Format(state.targetDistance > 0.2f ? L"%.1f m" : L"%.2f m", state.targetDistance);
    t.approach = Format(L"%.1f m/s", state.approachSpeed);
    t.approachNegative = state.approachSpeed < 0;
  }
  // Shown only while guiding at one of the first two grid steps, and only for a mark within the
  // warning distance; a negative distance gives no warning.
  if (state.followMode == 2 && state.settings.gridStepIndex < 2 && state.nextMarkDistance >= 0 &&
      state.nextMarkDistance <= state.settings.WarningDistance)
    t.warning = Format(L"Warning: %.1f m", state.nextMarkDistance);
  if (SimulatorOn() || state.solutionType == 4) {
    t.solution = SolutionText();
  } else {
    // Bit 2 of the counter changes every four frames, so the name shows for four frames and is
    // blank for four. The label stays.
    ++solutionBlink_;
    t.solution = (solutionBlink_ & 4) ? SolutionText() : L"Solution:";
  }
  // The modes are single bits. A value with several set gets the mixed text, and Tap takes no
  // action on it.
  switch (state.nextTapMode) {
    case 0: break;
    case 1: t.nextTap = Tr(L"Next tap: Recapture track"); break;
    case 2: t.nextTap = Tr(L"Next tap: New special point"); break;
    case 4: t.nextTap = Tr(L"Next tap: Place measurement point"); break;
    case 8: t.nextTap = Tr(L"Next tap: Hide object"); break;
    case 16: t.nextTap = Tr(L"Next tap: Edit object"); break;
    case 32: t.nextTap = Tr(L"Next tap: Pick point position"); break;
    default: t.nextTap = Tr(L"Next tap: Mixed"); break;
  }
  if (state.freeMove) t.freeMove = Tr(L"Free-Move is ON");
  if (state.statusTextTime != 0 || Session().nonUtm) {
    // The counter runs down once per frame; the warning keeps it running. Every other group of
    // four frames is left blank, so the text blinks.
    state.statusTextTime = NextStatusCount(state.statusTextTime, Session().nonUtm);
    if ((state.statusTextTime & 4) == 0) {
      t.statusIsWarning = Session().nonUtm;
      t.status = Session().nonUtm ? Tr(L"WARNING: Non-UTM CS") : state.statusText;
    }
  }
  texts_ = std::move(t);
}

// Tells whether the next frame opens a group of four that shows the status text, or nothing is
// running. The counter runs down, so the visible values modulo 8 are 3, 2, 1, 0, and 3 comes
// first: a count of 12 becomes 11, and 11 & 7 is 3.
bool CKP4HGFieldControl::NextFrameStartsStatusText() const {
  const auto& state = State();
  if (state.statusTextTime == 0 && !Session().nonUtm) return true;
  return (NextStatusCount(state.statusTextTime, Session().nonUtm) & 7) == 3;
}

// One step of everything but drawing and zoom. The order carries data: the layout before any
// mapping, the move before the path point and the guidance that use the position, and the texts
// last, as they show the guidance results.
void CKP4HGFieldControl::StepFrame() {
  auto& state = State();
  LoadFieldStep();
  if (state.layoutChanged) {
    state.layoutChanged = false;
    UpdateLayout();
  }
  MoveVessel();
  RecordPathPoint();
  state.GuidanceStep();
  BuildTexts();
}

// A running fit goes before auto scale, and auto scale needs a target to follow.
void CKP4HGFieldControl::ScaleStep() {
  auto& state = State();
  if (state.fitMode)
    ScaleToFitStep();
  else if (state.autoScale && state.followMode != 0)
    AutoScaleStep();
}

void CKP4HGFieldControl::UpdateFrame() {
  StepFrame();
  ScaleStep();
}

// One frame a redraw. If the GL area cannot be prepared, the frame is still stepped, so that
// vessel, path and guidance do not stand still.
bool CKP4HGFieldControl::DoDraw() {
  GuidanceOglState& gl = GetFieldOglState();
  if (!Guidance::PrepareKitGlArea(*this, gl)) {
    UpdateFrame();
    return true;
  }
  StepFrame();
  gl.Begin2D();
  DrawView();
  gl.End2D();
  // The texts go through the kit's own font wrapper, so they are drawn after End2D has closed the
  // GL part.
  DrawTexts();
  // Last, so view and texts of this frame share one scale; a new scale shows with the next frame.
  ScaleStep();
  return true;
}

void CKP4HGFieldControl::DrawView() {
  auto& state = State();
  const float w = GetWidth(), h = GetHeight();
  // The sky colour the colour screens edit; the tractor view clears to the same one.
  const Guidance::Rgba& sky = Guidance::GuidanceSession::Instance().View().sky;
  glClearColor(sky.r, sky.g, sky.b, 1);
  glEnable(GL_SCISSOR_TEST);
  // glClear ignores the viewport, so the scissor is set to it; otherwise the clear would paint
  // over the whole surface.
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  glScissor(viewport[0], viewport[1], viewport[2], viewport[3]);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  glEnableClientState(GL_VERTEX_ARRAY);

  const bool centre = FollowsViewCentre();
  // In a perspective view the camera stays with the vessel, even while the top view would follow
  // its own centre.
  const Yt::YVector3f c = centre && viewMode_ == 0 ? state.viewCentre : state.vesselPosition;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  float world[16] = {0};
  if (viewMode_ == 0) {
    // Top and bottom are swapped to let y run down in pixels, as WorldToScreen has it.
    glOrthof(0, w, h, 0, -100, 100);
    const Basis m = TopViewBasis(NorthUp(), Vertical(), centre ? state.viewDirection : state.heading);
    const float k = scale_ / metresPerPixel_;
    // WorldToScreen as a column-major matrix. The translation puts the centre c on the anchor; a
    // change in one without the other would shift boat, labels and taps against the map.
    world[0] = m.a * k;
    world[1] = m.c * k;
    world[4] = m.b * k;
    world[5] = m.d * k;
    world[10] = 1;
    world[12] = anchor_.x - k * (m.a * c.x + m.b * c.y);
    world[13] = anchor_.y - k * (m.c * c.x + m.d * c.y);
    world[15] = 1;
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(world);
  } else {
    if (Vertical()) {
      // The upright picture is the control's height wide; its top lies along the control's right edge.
      glRotatef(-90, 0, 0, 1);
      GluPerspective(50, aspect_ > 0 ? 1 / aspect_ : 1, 0.1f, 100);
    } else {
      GluPerspective(50, aspect_, 0.1f, 100);
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Zooming in perspective moves the point looked at. With a factor of 1 the driver's view looks
    // from 4 m up at the ground 11 m ahead, about 20 degrees down.
    const float a = ViewAngle(), look = 11 * factor3d_;
    const float dx = std::cos(a), dy = std::sin(a);
    // Drawn in (east, north, up), a right-handed frame: the local (north, east) is swapped in.
    // The driver sits 4 m above the vessel; the chase camera 10 m behind it and 10 m up.
    if (viewMode_ == kChaseView)
      GluLookAt(c.y - 10 * dy, c.x - 10 * dx, 10, c.y + look * dy, c.x + look * dx, 0, 0, 0, 1);
    else
      GluLookAt(c.y, c.x, 4, c.y + look * dy, c.x + look * dx, 0, 0, 0, 1);
    const float swap[16] = {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    glMultMatrixf(swap);
  }

  // The grid is built in (east, north): its matrix takes the local frame's two axes swapped.
  glPushMatrix();
  const float swap[16] = {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  glMultMatrixf(swap);
  const auto& steps = state.settings.gridSteps;
  int32_t step = viewMode_ == kDriverView || steps.empty()
                     ? 5
                     : steps[static_cast<std::size_t>(std::clamp(state.settings.gridStepIndex, 0, int(steps.size()) - 1))];
  Guidance::SetGridStep(&step);
  // The ground stays around the vessel; only the driver's view centres it on a followed centre.
  const Yt::YVector3f ground = centre && viewMode_ == kDriverView ? state.viewCentre : state.vesselPosition;
  // East goes first. The last value is half the shown width in metres: 41.67 m at zoom 1 and 20.8
  // m at zoom 2.
  Guidance::UpdateGrid(ground.y, ground.x, halfWidth_ / scale_);
  Guidance::DrawGrid(true);
  glPopMatrix();
  // Enabled again for the task's arrays, whatever state the grid drawing leaves.
  glEnableClientState(GL_VERTEX_ARRAY);

  HydroGuidance::DrawTask(viewMode_ == 0 && scale_ < 1.4f);

  if (viewMode_ == 0) {
    // The vessel at its pixel, forward along its heading on screen, sized in metres.
    const Yt::YVector3f at = WorldToScreen(state.vesselPosition);
    // A point one metre ahead of the vessel, mapped like any other, gives the heading in pixels
    // for each layout and orientation.
    const Yt::YVector3f ahead = WorldToScreen({state.vesselPosition.x + state.heading.x,
                                               state.vesselPosition.y + state.heading.y, 0});
    float fx = ahead.x - at.x, fy = ahead.y - at.y;
    const float length = std::hypot(fx, fy);
    if (length > 0) {
      fx /= length;
      fy /= length;
    } else {
      // A zero heading maps to no direction, so the symbol points up.
      fx = 0;
      fy = -1;
    }
    // The clamp keeps the symbol readable: below zoom 0.95 it stops shrinking and above 4.5 it
    // stops growing. At 0.104 m a pixel this is 9.12 to 43.2 pixels for a metre.
    const float s = std::clamp(scale_, 0.95f, 4.5f) / metresPerPixel_;
    // The symbol's y axis goes along the heading and its x axis to the right of it; the last
    // column moves it to the vessel's pixel.
    const float boat[16] = {-fy * s, fx * s, 0, 0, fx * s, fy * s, 0, 0, 0, 0, 1, 0, at.x, at.y, 0, 1};
    glLoadMatrixf(boat);
    HydroGuidance::DrawBoatSymbol();
  }

  // The compass in pixels, its north needle towards the map's north.
  glMatrixMode(GL_PROJECTION);
  // The perspective modes left another projection here, so the pixel one is loaded again.
  glLoadIdentity();
  glOrthof(0, w, h, 0, -100, 100);
  glMatrixMode(GL_MODELVIEW);
  float nx = 0, ny = -1;
  if (viewMode_ == 0) {
    const Yt::YVector3f o = WorldToScreen(state.vesselPosition);
    // North is found by mapping a point one metre north of the vessel, which covers every layout
    // and orientation.
    const Yt::YVector3f n = WorldToScreen({state.vesselPosition.x + 1, state.vesselPosition.y, 0});
    const float length = std::hypot(n.x - o.x, n.y - o.y);
    if (length > 0) {
      nx = (n.x - o.x) / length;
      ny = (n.y - o.y) / length;
    }
  } else {
    const float a = ViewAngle();
    nx = -std::sin(-a);
    ny = -std::cos(-a);
    if (Vertical()) {
      // The upright picture's up is the control's right.
      const float upright = nx;
      nx = -ny;
      ny = upright;
    }
  }
  const auto& offset = state.settings.compassOffset;
  const float cx = Vertical() ? w - offset[0] : offset[0], cy = offset[1];
  // The compass's y axis is its north needle: it goes along n, its x axis a quarter turn on.
  const float compass[16] = {-ny, nx, 0, 0, nx, ny, 0, 0, 0, 0, 1, 0, cx, cy, 0, 1};
  glLoadMatrixf(compass);
  const float none = 0;
  HydroGuidance::DrawCompass(&none);
  glDisableClientState(GL_VERTEX_ARRAY);
}

// Turns a point of the upright picture by a quarter onto the control. At a width of 800, upright
// (100, 50) becomes (750, 100), and the upright origin is the control's top right corner.
Yt::YVector3f CKP4HGFieldControl::UprightToControl(const Yt::YVector3f& upright) const {
  if (!Vertical()) return upright;
  return {GetWidth() - upright.y, upright.x, 0};
}

// The inverse of UprightToControl: (750, 100) goes back to (100, 50).
Yt::YVector3f CKP4HGFieldControl::ControlToUpright(const Yt::YVector3f& pixel) const {
  if (!Vertical()) return pixel;
  return {pixel.y, GetWidth() - pixel.x, 0};
}

// Places the texts without drawing them. Positions are absolute in the normal layout and relative
// to the control in the upright one, where DrawRotatedText adds the control's position after the
// turn. The measuring function is passed in, so no font is needed here.
std::vector<CKP4HGFieldControl::PlacedText> CKP4HGFieldControl::LayoutTexts(const TextMeasure& measure) const {
  const bool upright = Vertical();
  // The texts are laid out on the picture as the user sees it: in the upright layout that is the
  // control turned by a quarter.
  const float cw = upright ? GetHeight() : GetWidth(), ch = upright ? GetWidth() : GetHeight();
  const float left = upright ? 0 : GetAbsXPos(), top = upright ? 0 : GetAbsYPos();
  const auto at = [&](const Yt::YVector3f& world) { return ControlToUpright(WorldToScreen(world)); };
  const auto& state = State();
  std::vector<PlacedText> out;
  const auto add = [&out](PlacedText::Font font, float x, float y, const std::wstring& text, bool red = false) {
    out.push_back({font, x, y, text, red});
  };
  float tw = 0, th = 0;
  // The names of the special points and the measured distance sit on their points' pixels.
  if (viewMode_ == kTopView) {
    for (const auto& point : state.task.specialPoints) {
      if (point.name.empty()) continue;
      const Yt::YVector3f p = at(point.position);
      // A point outside the picture gets no label.
      if (p.x < 0 || p.y < 0 || p.x >= cw || p.y >= ch) continue;
      add(PlacedText::kLabel, left + p.x, top + p.y, point.name);
    }
  }
  if (!texts_.status.empty()) {
    measure(PlacedText::kStatus, texts_.status, tw, th);
    add(PlacedText::kStatus, left + (cw - tw) / 2, top + ch / 4, texts_.status, texts_.statusIsWarning);
  }
  measure(PlacedText::kGuidance, texts_.scale, tw, th);
  add(PlacedText::kGuidance, left + 25, top + ch - th - 5, texts_.scale);
  // The end of the scale and the start of the speed are kept, because the tap text has to fit
  // between them.
  const float scaleEnd = left + 25 + tw;
  measure(PlacedText::kGuidance, texts_.speed, tw, th);
  add(PlacedText::kGuidance, left + cw - tw - 25, top + ch - th - 5, texts_.speed);
  const float speedStart = left + cw - tw - 25, figuresTop = top + ch - th - 5;
  if (!texts_.distance.empty()) {
    const Yt::YVector3f vessel = at(state.vesselPosition);
    measure(PlacedText::kGuidance, texts_.distance, tw, th);
    // On the left side the text's own width is taken off as well, so the gap to the vessel is 20
    // pixels on both sides.
    const float x = left + vessel.x + (state.targetSide >= 0 ? 20 : -tw - 20);
    add(PlacedText::kGuidance, x, top + vessel.y - 10, texts_.distance);
    add(PlacedText::kGuidance, x, top + vessel.y - 10 + th + 5, texts_.approach, texts_.approachNegative);
  }
  // The measured distance sits on both measured points, like a point's name, but where a point lies
  // under the figures (the vessel's distance and approach, the scale or the speed) its label lay
  // over them: it stands just above them, as the tap text does.
  if (viewMode_ == kTopView && state.measureMode == 2) {
    struct Box {
      float x1, y1, x2, y2;
    };
    std::vector<Box> figures;
    // Only the figures placed so far count, so this block has to follow the scale, the speed and
    // the distance.
    for (const PlacedText& placed : out) {
      if (placed.font != PlacedText::kGuidance) continue;
      measure(placed.font, placed.text, tw, th);
      figures.push_back({placed.x, placed.y, placed.x + tw, placed.y + th});
    }
    measure(PlacedText::kLabel, state.distanceLabel, tw, th);
    for (const auto* m : {&state.measurePoint1, &state.measurePoint2}) {
      const Yt::YVector3f p = at(*m);
      const float x = left + p.x;
      float y = top + p.y;
      // Each move goes up past one figure; a figure above it may be met next.
      for (std::size_t moves = 0; moves <= figures.size(); ++moves) {
        const auto hit = std::find_if(figures.begin(), figures.end(), [&](const Box& b) {
          return x < b.x2 && b.x1 < x + tw && y < b.y2 && b.y1 < y + th;
        });
        if (hit == figures.end()) break;
        // The label's lower edge ends 5 pixels above the figure: a figure at 400 and a label
        // height of 20 give 375. The loop then tests the new place against all figures, and its
        // bound ends it.
        y = hit->y1 - th - 5;
      }
      add(PlacedText::kLabel, x, y, state.distanceLabel);
    }
  }
  if (!texts_.warning.empty()) {
    measure(PlacedText::kNotice, texts_.warning, tw, th);
    // One line below the top, which leaves the top right corner to the free move text.
    add(PlacedText::kNotice, left + cw - tw - 10, top + th + 10, texts_.warning, true);
  }
  add(PlacedText::kSolution, left + 70, top + 5, texts_.solution);
  if (!texts_.nextTap.empty()) {
    measure(PlacedText::kNotice, texts_.nextTap, tw, th);
    const float x = left + (cw - tw) / 2;
    // Where the picture is too narrow for it between the scale and the speed (the upright one),
    // the tap text on the bottom line lay over the speed: it stands just above the two.
    const float y = x < scaleEnd || x + tw > speedStart ? figuresTop - th - 5 : top + ch - th - 10;
    add(PlacedText::kNotice, x, y, texts_.nextTap);
  }
  if (!texts_.freeMove.empty()) {
    measure(PlacedText::kNotice, texts_.freeMove, tw, th);
    add(PlacedText::kNotice, left + cw - tw - 5, top + 5, texts_.freeMove);
  }
  return out;
}

// Draws a text turned by a quarter for the upright layout. Without the FreeType fonts only its
// start is turned, and the letters keep their usual direction.
void CKP4HGFieldControl::DrawRotatedText(eC_Value x, eC_Value y, const eC_String& text) {
  CFntWrap* fonts = CFntWrap::GetInstance();
  if (!fonts) return;
  auto* glyphs = dynamic_cast<CFntWrapFreeTypeGL*>(fonts);
  const Yt::YVector3f at = UprightToControl({x, y, 0});
  if (!glyphs) {
    fonts->Text(GetAbsXPos() + at.x, GetAbsYPos() + at.y, text);
    return;
  }
  const std::wstring wide = text.ToWide();
  CFntWrapFreeTypeGL::TextQuads quads;
  // The glyphs are laid out as normal in upright coordinates; then each vertex is turned, which
  // keeps their shapes and spacing.
  glyphs->AppendText(x, y, std::u32string(wide.begin(), wide.end()), quads);
  for (auto& page : quads.pages) {
    for (std::size_t i = 0; i + 1 < page.xy.size(); i += 2) {
      const Yt::YVector3f p = UprightToControl({page.xy[i], page.xy[i + 1], 0});
      page.xy[i] = GetAbsXPos() + p.x;
      page.xy[i + 1] = GetAbsYPos() + p.y;
    }
  }
  CFntWrapFreeTypeGL::DrawQuads(quads);
}

void CKP4HGFieldControl::DrawTexts() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  CFntWrap* fonts = CFntWrap::GetInstance();
  if (!gfx || !fonts) return;
  const bool upright = Vertical();
  // In the upright layout each text's glyphs are turned onto the control.
  const auto put = [&](eC_Value x, eC_Value y, const eC_String& text) {
    if (upright)
      DrawRotatedText(x, y, text);
    else
      fonts->Text(x, y, text);
  };
  // A text whose own font is not loaded is written in the guidance texts' font.
  const auto select = [&](PlacedText::Font font) {
    // Both conditions must hold: the reference is for this font, and it can be selected.
    for (const FontResourceRef& ref : fonts_)
      if (ref.Get() == static_cast<int>(font) && Guidance::SelectFont(ref)) return true;
    for (const FontResourceRef& ref : fonts_)
      if (ref.Get() == static_cast<int>(PlacedText::kGuidance)) return Guidance::SelectFont(ref);
    return false;
  };
  const auto measure = [&](PlacedText::Font font, const std::wstring& text, float& w, float& h) {
    eC_Value tw = 0, th = 0;
    // With no font to select the size stays 0, and the text is skipped when it comes to drawing.
    if (select(font)) fonts->GetTextExtent(eC_String(text), tw, th);
    w = tw;
    h = th;
  };
  for (const auto& placed : LayoutTexts(measure)) {
    // Selected again for each text, because measuring has left the font of the last measured one
    // in place.
    if (!select(placed.font)) continue;
    // The warnings' red is a dark one: the pure red read 2.47:1 on the light green ground, under
    // the 3:1 a text needs; this one reads 4.56:1 there.
    if (placed.red)
      gfx->SetForegroundColor(176, 0, 0, 255);
    else
      gfx->SetForegroundColor(0, 0, 0, 255);
    put(placed.x, placed.y, eC_String(placed.text));
  }
}

// Shows the coordinates of a tapped point. The tap has no height, so the vessel's height is used.
// If no conversion is there or it fails, the box holds the grid coordinates alone.
void CKP4HGFieldControl::ShowPosition(const Yt::YVector3f& local) {
  auto& state = State();
  const Yt::YVector3d grid{state.origin.x + local.x, state.origin.y + local.y, state.origin.z + state.vesselPosition.z};
  Yt::YVector3d geo;
  bool converted = false;
  // A conversion set on this control goes before the one of the session's environment.
  if (gridToGeodetic) {
    converted = gridToGeodetic(grid, geo);
  } else if (auto* environment = Session().Environment().grid) {
    converted = environment->Inverse(grid, geo);
  }
  const auto fixed = [](double v) { return Format(L"%.6f", v); };
  std::wstring text = L"UTM X: " + fixed(grid.x) + L" m\nUTM Y: " + fixed(grid.y) + L" m\nUTM H: " + fixed(grid.z) +
                      L" m\n \n";
  if (converted)
    text += L"WGS Lat: " + fixed(geo.x * kDegrees) + L" deg\nWGS Lon: " + fixed(geo.y * kDegrees) +
            L" deg\nWGS Alt: " + fixed(geo.z) + L" m\n";
  positionMessage_ = text;
  ShowMessageBox(eC_String(text), 0, 1);
}

// Carries out the pending action at a control pixel. Each handled mode is reset before its action,
// so one tap does one thing; 0 and combined modes fall through to the default and stay as they
// are.
void CKP4HGFieldControl::Tap(float x, float y) {
  auto& state = State();
  if (viewMode_ != 0) {
    state.nextTapMode = 0;
    return;
  }
  // Mapped once with the present view, before any action can change the state behind the mapping.
  const Yt::YVector3f p = ScreenToWorld({x, y, 0});
  const int mode = state.nextTapMode;
  switch (mode) {
    case 1:
      state.nextTapMode = 0;
      state.ReCapture(p);
      break;
    case 2:
      state.nextTapMode = 0;
      // Numbered by the present count: with three points the next is Special Point 4.
      state.AddSpecialPointAt(L"Special Point " + std::to_wstring(state.task.specialPoints.size() + 1), p);
      break;
    // The first tap sets point 1 and mode 1, the second sets point 2 and mode 2 with the label,
    // and a third starts again with point 1. Points 30 m and 40 m apart along the two axes read
    // Dist: 50.0 m.
    case 4: {
      state.nextTapMode = 0;
      (state.measureMode == 1 ? state.measurePoint2 : state.measurePoint1) = p;
      state.measureMode = state.measureMode < 2 ? state.measureMode + 1 : 1;
      if (state.measureMode == 2) {
        const float d = std::hypot(state.measurePoint2.x - state.measurePoint1.x, state.measurePoint2.y - state.measurePoint1.y);
        state.distanceLabel = L"Dist: " + Format(L"%.1f", d) + L" m";
      }
      state.RebuildMeasurementStrips();
      break;
    }
    case 8:
    case 16: {
      state.nextTapMode = 0;
      // The tolerance is in pixels, but the search needs metres. A second pixel that far away is
      // mapped too, and the distance is the radius: 20 pixels at 0.104 m give 2.08 m.
      const float ambiguity = state.settings.MaxTapAmbiguity;
      // The second pixel lies to the left, or to the right near the left edge, so it does not fall
      // off that side.
      const float other = x < 2 * ambiguity ? x + ambiguity : x - ambiguity;
      const Yt::YVector3f p2 = ScreenToWorld({other, y, 0});
      const float radius = std::hypot(p.x - p2.x, p.y - p2.y);
      if (mode == 8) {
        state.task.HideNearestObject(p, radius);
        // The strips hold the drawn geometry, so they are rebuilt to match the task after the
        // hide.
        HydroGuidance::RebuildTaskStrips(state.task.display, state.task);
      } else {
        state.task.EditNearestObject(p, radius);
      }
      break;
    }
    case 32:
      state.nextTapMode = 0;
      ShowPosition(p);
      break;
    default: break;
  }
}

bool CKP4HGFieldControl::DoClick(eC_Value absX, eC_Value absY) {
  // Tap works in control pixels, with the control's own corner as zero.
  Tap(absX - GetAbsXPos(), absY - GetAbsYPos());
  return true;
}

bool CKP4HGFieldControl::DoButtonDown(eC_Value absX, eC_Value absY) {
  auto& state = State();
  if (viewMode_ == 0 && state.freeMove) {
    // Both starts are kept, because DoDrag works from the whole way since the press and not from
    // the last event; rounding cannot add up.
    dragStartCentre_ = {state.viewCentre.x, state.viewCentre.y};
    dragStartTouch_ = {absX, absY};
  }
  return true;
}

bool CKP4HGFieldControl::DoDrag(eC_Value, eC_Value, eC_Value absX, eC_Value absY) {
  auto& state = State();
  if (!state.freeMove || viewMode_ == kDriverView) return true;
  const float w = GetWidth() > 0 ? GetWidth() : 1, h = GetHeight() > 0 ? GetHeight() : 1;
  // Pixels to metres: the whole width is twice halfWidth at zoom 1.
  const float u = (absX - dragStartTouch_[0]) * halfWidth_ * (-2 / scale_) / w;
  const float v = (absY - dragStartTouch_[1]) * heightUnit_ * (-2 / scale_) / h;
  float p = u, q = v;
  // With heading up the picture is turned, so the drag is turned by the view angle into north and
  // east first.
  if (!state.settings.orientationType) {
    const float a = state.viewAngle, c = std::cos(a), s = std::sin(a);
    p = u * c - v * s;
    q = u * s + v * c;
  }
  if (Vertical())
    state.viewCentre = {dragStartCentre_[0] + p, dragStartCentre_[1] + q, 0};
  else
    state.viewCentre = {dragStartCentre_[0] - q, dragStartCentre_[1] + p, 0};
  return true;
}

// Only asks for a redraw; the frame itself runs in DoDraw. A control that is not shown asks for
// none, so its timer moves neither vessel nor path.
void CKP4HGFieldControl::DoAnimate(const eC_Value&) {
  if (!IsShown()) return;
  InvalidateArea();
}
