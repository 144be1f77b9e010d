#include "Screens/GuidanceScreens/Screens/CKP4GuidanceFieldControl.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "Guidance/EngineParameters.h"
#include "Guidance/FieldFolder.h"
#include "Guidance/GuidanceField.h"
#include "Guidance/LocalFrame.h"
#include "Guidance/ReceiverInput.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Manager/IScreenStatusBar.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/GuidanceDrawing/GlGuidanceCanvas.h"
#include "Screens/Bases/GuidanceDrawing/GridState.h"
#include "Screens/Bases/GuidanceDrawing/GuidanceOglState.h"
#include "Screens/Bases/GuidanceDrawing/GuidanceTimeText.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceActionScreen.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceControlPanel.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceLightBarControl.h"
#include "Screens/Bases/GuidancePanels/GuidanceFonts.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"
#include "Screens/Bases/GuidancePanels/KitGlArea.h"
#include "Utils/OpenGL/CheckGLError.h"
#include "Utils/OpenGL/GluMatrices.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace {

constexpr char kFieldNameSetting[] = "Stng/Guidance/Field/FieldName";
constexpr float kDegrees = 57.29577951308232f;
constexpr double kPi = 3.14159265358979323846;

Guidance::GuidanceSession& Session() { return Guidance::GuidanceSession::Instance(); }
const Guidance::EngineParameters& Parameters() { return Guidance::EngineParameters::Instance(); }

// A rectangle as a four-point triangle strip.
std::vector<float> Box(float left, float width, float bottom, float height) {
  return {left, bottom, left + width, bottom, left, bottom + height, left + width, bottom + height};
}

// A trapezoid over [left, left + width] centred there, bottomWidth wide at the bottom.
std::vector<float> Trapezoid(float left, float width, float bottom, float height, float bottomWidth, float topWidth) {
  const float c = left + width / 2;
  return {c - bottomWidth / 2, bottom, c + bottomWidth / 2, bottom, c - topWidth / 2, bottom + height,
          c + topWidth / 2, bottom + height};
}

}  // namespace

CKP4GuidanceFieldControl::CKP4GuidanceFieldControl(CGUICompositeObject* parent, eC_Value width,
                                                   eC_Value height, int viewLeft, int viewTop,
                                                   ObjectHandle_t id)
    : CGUICompositeObject(parent, 0, 0, width, height, id),
      viewLeft_(viewLeft),
      viewTop_(viewTop),
      messageFont_(FontResource_t{Guidance::kMessageFontId}),
      mainFont_(FontResource_t{Guidance::kMainFontId}),
      smallFont_(FontResource_t{Guidance::kSmallFontId}) {
  view_.SetViewport(static_cast<int>(width), static_cast<int>(height));
  GetFieldOglState().SetRect(viewLeft, viewTop, static_cast<int>(width), static_cast<int>(height));
  folder_ = Util::GetDataDirectory() + L"/Guidance";
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(folder_), ignored);
  Guidance::SubscribeListeners();
  BuildVehicle();
  // Appended: the hydro view writes the same file, and its lines must survive a tractor session.
  // A file that cannot be opened leaves the log closed, and every line is dropped. The receiver's
  // trace lines go there only while "Logging" is on (the receiver input checks it per line).
  debugLog_.OpenForAppend(Util::WideToUtf8(folder_) + "/debug.txt");
  Guidance::ReceiverInput::Instance().SetTracing(&debugLog_, &Parameters());
  CGUITimer::Instance().AddAnimationCallback(this, kPeriodMs);
  Guidance::ReceiverInput::Instance().HeadingSmoother() = Guidance::AngleSmoother{};
}

CKP4GuidanceFieldControl::~CKP4GuidanceFieldControl() {
  Guidance::ReceiverInput::Instance().SetTracing(nullptr, nullptr);
  debugLog_.Close();
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
}

// The commands' lines go in whenever the file is open; only the receiver's trace lines wait for
// "Stng/Guidance/Tractor/Logging".
void CKP4GuidanceFieldControl::DebugLine(const std::string& what) {
  static char timeText[GuidanceCommands::kTimeTextSize];
  if (debugLog_.IsOpen()) debugLog_.Line(what + " " + GuidanceCommands::FormatLocalTime(timeText));
}

bool CKP4GuidanceFieldControl::OpenField() {
  const std::wstring name = Settings::GetValueTextById(kFieldNameSetting);
  if (name.empty()) return true;
  // The field shown before is gone whatever the outcome: the view shows what was read, or an
  // empty field. A name that is not a single folder name, a guidance folder that cannot be made
  // and files that cannot be read all fail alike: the box names the field, nothing is logged.
  if (Guidance::OpenField(L"\\" + name)) return true;
  Settings::SetValue<std::wstring>(kFieldNameSetting, L"", 0);
  // The caption named the field when the screen came up; it names none now.
  if (auto* bar = dynamic_cast<IScreenStatusBar*>(GetStatusBar())) bar->SetTitle(eC_String());
  ShowMessageBox(eC_String("Can't open field: ") + eC_String(name), 0, 1);
  return false;
}

void CKP4GuidanceFieldControl::SetLightBarDeviation(float deviation) {
  CKP4GuidanceLightBarControl::SetLightBarDeviation(deviation);
}

void CKP4GuidanceFieldControl::RequestLightBarRebuild() { CKP4GuidanceLightBarControl::RequestLightBarRebuild(); }

void CKP4GuidanceFieldControl::DrawQuad(float x0, float y0, float x1, float y1) {
  const float corners[] = {x0, y0, x1, y0, x0, y1, x1, y1};
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, corners);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void CKP4GuidanceFieldControl::ZoomIn() { view_.ZoomIn(Guidance::ViewMode != 0); }
void CKP4GuidanceFieldControl::ZoomOut() { view_.ZoomOut(Guidance::ViewMode != 0); }

void CKP4GuidanceFieldControl::UpdatePanelButtons() {
  if (screen_) screen_->GetControlPanel().UpdateButtons(0);
}

bool CKP4GuidanceFieldControl::IsPanelBusy() const { return screen_ && screen_->GetControlPanel().IsPanelBusy(); }

void CKP4GuidanceFieldControl::StartStopTracking() {
  if (!screen_) return;
  CKP4GuidanceControlPanel& panel = screen_->GetControlPanel();
  panel.ToggleTracking();
  if (panel.Toggles().tracking) {
    Guidance::StartTracking();
    Guidance::SetTraceActive(true);
    DebugLine("Start Tracking");
  } else {
    Guidance::StopTracking();
    Guidance::SetTraceActive(false);
    DebugLine("Stop Tracking");
  }
}

void CKP4GuidanceFieldControl::BuildVehicle() {
  const float hitch = Guidance::GetHitch(), implement = Guidance::GetImplementWidth();
  vehicleHitch_ = hitch;
  vehicleImplement_ = implement;
  vehicle_ = {Box(1.7f, 0.3f, 2.5f, 1.2f),
              Box(-0.3f, 0.3f, 2.5f, 1.2f),
              Box(1.625f, 0.45f, -0.25f, 1.9f),
              Box(-0.375f, 0.45f, -0.25f, 1.9f),
              Box(-0.15f, 2.0f, 3.03f, 0.14f),
              Box(0.75f, 0.2f, -hitch, hitch),
              Box((1.7f - implement) / 2, implement, -hitch - 0.15f, 0.3f),
              Box(0, 1.7f, 0, 1.4f),
              Box(0.45f, 0.8f, 2.4f, 1.3f),
              Trapezoid(0.45f, 0.8f, 1.4f, 1.0f, 0.56f, 0.8f),
              Trapezoid(0.45f, 0.8f, 3.7f, 0.2f, 0.8f, 0.56f)};
  // The body's centre on the vehicle position.
  for (auto& part : vehicle_) {
    for (std::size_t i = 0; i < part.size(); i += 2) {
      part[i] -= 0.85f;
      part[i + 1] -= 0.7f;
    }
  }
}

void CKP4GuidanceFieldControl::TakePose() {
  std::array<double, 3> position{};
  std::array<float, 3> velocity{};
  int solution = 0;
  auto& input = Guidance::ReceiverInput::Instance();
  if (Guidance::IsSimulatorOn()) {
    // The simulated field still needs a place on the earth to be saved: the receiver's position
    // when there is one.
    if (!LocalFrame::Instance().IsSet() && input.TakePosition(position, velocity, solution, false)) {
      LocalFrame::Instance().SetOrigin(Geo::Ecef{position[0], position[1], position[2]});
    }
    Guidance::VehicleSimulator::Instance().SimulateTractorFrame(pose_);
    return;
  }
  const bool moved = Guidance::TakePosition(position, velocity, solution);
  // The board's solution of its latest position, also when that position is the one taken
  // before (a vehicle standing still, or a position another screen took first); between two
  // position messages the last one stays.
  if (moved || solution != 0) solution_ = solution;
  if (moved) {
    traj::Vector2 point, direction;
    LocalFrame::Instance().EcefToLocal(Geo::Ecef{position[0], position[1], position[2]},
                                       Geo::Ecef{velocity[0], velocity[1], velocity[2]}, point, direction);
    pose_.x = point.x;
    pose_.y = point.y;
    // The heading is the board's smoothed attitude only; between two "MR" messages the last one
    // stays.
    std::array<float, 4> rotation{};
    float heading = 0;
    if (input.TakeHeading(rotation, heading)) pose_.heading = heading;
    // The speed stays the simulator's input: a fix does not set it.
  }
}

void CKP4GuidanceFieldControl::BeginFrame() {
  auto& session = Session();
  if (!session.fieldLoaded) {
    if (loadDelay_++ >= 1) {
      OpenField();
      UpdatePanelButtons();
      session.fieldLoaded = true;
      loadDelay_ = 0;
    }
  } else {
    loadDelay_ = 0;
  }
  TakePose();
}

void CKP4GuidanceFieldControl::HoldLoading(int frames) {
  Session().fieldLoaded = false;
  loadDelay_ = -frames;
}

void CKP4GuidanceFieldControl::EndFrame() {
  auto& session = Session();
  const float heading = pose_.heading;

  float deviation = 0;
  const bool hasDeviation = Guidance::GetCrossTrackError(deviation);
  deviationText_ = hasDeviation ? Guidance::FieldViewState::DeviationText(deviation) : std::string();
  SetLightBarDeviation(hasDeviation ? -deviation : 0.0f);
  positionText_ = Guidance::FieldViewState::PositionText(Guidance::IsSimulatorOn(), solution_);
  widthText_ = Guidance::ViewMode == 0 ? view_.WidthText() : std::string();
  debugTexts_.clear();
  if (Parameters().showDebugInfo) {
    char line[96];
    std::snprintf(line, sizeof line, "X Y [m]: %8.1f %8.1f ", pose_.x, pose_.y);
    debugTexts_.emplace_back(line);
    std::snprintf(line, sizeof line, "Velocity: %8.1f m/s", static_cast<double>(pose_.speed));
    debugTexts_.emplace_back(line);
    std::snprintf(line, sizeof line, "Heading: %7.2f grad", static_cast<double>(heading * kDegrees));
    debugTexts_.emplace_back(line);
    std::snprintf(line, sizeof line, "Alpha: %7.2f grad", static_cast<double>(pose_.steeringAngle) * 57.29577951308232);
    debugTexts_.emplace_back(line);
    std::snprintf(line, sizeof line, "Number Of Points: %d", static_cast<int>(boundaryPoints_));
    debugTexts_.emplace_back(line);
  }

  centreMessage_.clear();
  if (Guidance::IsStrayed()) centreMessage_ = "Strayed? Click Stop";
  if (!session.fieldLoaded) centreMessage_ = "Loading field...";
  auto& state = session.Engine().State();
  if (state.planning == Guidance::FieldState::kPlanRequested) {
    centreMessage_ = "Planning field...";
    state.planning = Guidance::FieldState::kPlanning;
  } else if (state.planning == Guidance::FieldState::kPlanning) {
    Guidance::PlanFromAB();
    state.planning = Guidance::FieldState::kIdle;
    UpdatePanelButtons();
  }
}

void CKP4GuidanceFieldControl::UpdateFrame() {
  BeginFrame();
  boundaryPoints_ = Session().Engine().UpdateField(pose_.x, pose_.y, pose_.heading);
  EndFrame();
}

bool CKP4GuidanceFieldControl::DoDraw() {
  GuidanceOglState& state = GetFieldOglState();
  if (!Guidance::PrepareKitGlArea(*this, state)) {
    UpdateFrame();
    return true;
  }
  BeginFrame();
  state.Begin2D();
  DrawFrame();
  state.End2D();
  EndFrame();
  DrawTexts();
  return true;
}

void CKP4GuidanceFieldControl::DrawFrame() {
  auto& session = Session();
  const int mode = Guidance::ViewMode;
  const float hw = view_.HalfWidth(), hu = view_.HeightUnit(), zoom = view_.Zoom();
  // The sky over the whole viewport first (identity matrices).
  const float full[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  const auto& sky = session.View().sky;
  glColor4f(sky.r, sky.g, sky.b, 1);
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, full);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  CheckGLError();

  glMatrixMode(GL_PROJECTION);
  double cx = pose_.x, cy = pose_.y;
  if (mode == 0) {
    glOrthof(-hw, hw, -0.5f * hu, 1.5f * hu, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glScalef(zoom, zoom, 1);
    if (view_.FreeMove()) {
      cx = view_.PanCentreX();
      cy = view_.PanCentreY();
      glRotatef(view_.PanRotation() * kDegrees, 0, 0, 1);
    } else {
      glRotatef(pose_.heading * kDegrees, 0, 0, 1);
    }
    glTranslatef(static_cast<float>(-cx), static_cast<float>(-cy), 0);
  } else {
    glRotatef(180, 1, 0, 0);
    glRotatef(180, 0, 1, 0);
    GluPerspective(50, hw / std::max(hu, 1e-3f), 0.1f, 100);
    glMatrixMode(GL_MODELVIEW);
    const float a = static_cast<float>(kPi / 2) - pose_.heading, look = 11 * view_.Zoom3D();
    const float x = static_cast<float>(pose_.x), y = static_cast<float>(pose_.y);
    const float eyeX = mode == 1 ? x : x - 10 * std::cos(a), eyeY = mode == 1 ? y : y - 10 * std::sin(a);
    GluLookAt(eyeX, eyeY, mode == 1 ? 4.0f : 10.0f, x + look * std::cos(a), y + look * std::sin(a), 0, 0, 0, -1);
  }
  CheckGLError();

  Guidance::UpdateGrid(static_cast<float>(cx), static_cast<float>(cy), hw / zoom);
  Guidance::DrawGrid(mode == 1 || zoom > 0.2f);
  const unsigned flags = mode == 0 && zoom < 0.23f ? 1u : 0u;
  boundaryPoints_ = Guidance::UpdateAndDrawField(pose_.x, pose_.y, pose_.heading, flags);
  if (mode == 0) DrawVehicle();
}

void CKP4GuidanceFieldControl::DrawVehicle() {
  const bool indicator = view_.CountPressFrame() || view_.FreeMove();
  glLoadIdentity();
  if (indicator) {
    const float w = view_.HalfWidth(), h = view_.HeightUnit();
    const float arrows[] = {3, 1.5f * h - 3, -3, 1.5f * h - 3, 0, 1.5f * h,          3, 3 - 0.5f * h,
                            -3, 3 - 0.5f * h, 0, -0.5f * h,   w - 3, 0.5f * h + 3, w - 3, 0.5f * h - 3,
                            w, 0.5f * h,      3 - w, 0.5f * h + 3, 3 - w, 0.5f * h - 3, -w, 0.5f * h};
    glColor4f(0, 0, 1, 1);
    glVertexPointer(2, GL_FLOAT, 0, arrows);
    glDrawArrays(GL_TRIANGLES, 0, 12);
    CheckGLError();
    if (view_.FreeMove()) return;
  }
  // An accepted tractor apply marks the vehicle geometry changed: the shapes are rebuilt and the
  // mark cleared (a width or hitch changed by other means is caught by the comparison).
  Guidance::EngineParameters& engine = Guidance::EngineParameters::Instance();
  if (engine.vehicleGeometryChanged || Guidance::GetHitch() != vehicleHitch_ ||
      Guidance::GetImplementWidth() != vehicleImplement_) {
    engine.vehicleGeometryChanged = false;
    BuildVehicle();
  }
  const float scale = std::max(view_.Zoom(), 0.7f);
  glScalef(scale, scale, 1);
  const auto& view = Session().View();
  // Wheels (five parts), implement (two), body (four), as the parts are built.
  const Guidance::Rgba* colours[11] = {&view.wheels, &view.wheels, &view.wheels, &view.wheels, &view.wheels,
                                       &view.implement, &view.implement, &view.body, &view.body, &view.body,
                                       &view.body};
  for (std::size_t i = 0; i < vehicle_.size(); ++i) {
    glColor4f(colours[i]->r, colours[i]->g, colours[i]->b, 1);
    glVertexPointer(2, GL_FLOAT, 0, vehicle_[i].data());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }
  CheckGLError();
}

std::vector<CKP4GuidanceFieldControl::PlacedText> CKP4GuidanceFieldControl::PlacedTexts() const {
  // Screen pixels, whatever the view's own place on the screen.
  std::vector<PlacedText> texts;
  if (!deviationText_.empty()) texts.push_back({330, 80, false, false, deviationText_});
  texts.push_back({10, 80, false, false, positionText_});
  if (!widthText_.empty()) texts.push_back({10, 410, true, false, widthText_});
  for (std::size_t i = 0; i < debugTexts_.size(); ++i)
    texts.push_back({20, 120 + 20 * static_cast<float>(i), true, true, debugTexts_[i]});
  return texts;
}

void CKP4GuidanceFieldControl::DrawTexts() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  CFntWrap* fonts = CFntWrap::GetInstance();
  if (!gfx || !fonts) return;
  const float left = GetAbsXPos(), top = GetAbsYPos();
  const auto byte = Guidance::FieldViewState::TextColourByte;
  const auto& info = Session().View().info;
  const auto& debug = Session().View().debugInfo;
  for (const PlacedText& placed : PlacedTexts()) {
    if (!Guidance::SelectFont(placed.smallFont ? smallFont_ : mainFont_)) continue;
    const auto& colour = placed.debug ? debug : info;
    gfx->SetForegroundColor(byte(colour.r), byte(colour.g), byte(colour.b), 255);
    fonts->Text(placed.x, placed.y, eC_String(placed.text));
  }
  if (!centreMessage_.empty() && Guidance::SelectFont(messageFont_)) {
    const eC_String text(centreMessage_);
    eC_Value w = 0, h = 0;
    fonts->GetTextExtent(text, w, h);
    // A dark red: the pure red read 2.47:1 on the field's light green ground, under the 3:1 a
    // text needs; this one reads 4.56:1 there and still stands out as the warning it is.
    gfx->SetForegroundColor(176, 0, 0, 255);
    fonts->Text(left + GetWidth() / 2 - w / 2, top + GetHeight() / 2 - h / 2, text);
  }
}

bool CKP4GuidanceFieldControl::DoButtonDown(eC_Value absX, eC_Value absY) {
  view_.ButtonDown(Guidance::ViewMode != 0, IsPanelBusy(), absX, absY);
  return true;
}

bool CKP4GuidanceFieldControl::DoDrag(eC_Value dx, eC_Value dy, eC_Value absX, eC_Value absY) {
  view_.Drag(dx, dy, absX, absY);
  return true;
}

bool CKP4GuidanceFieldControl::DoClick(eC_Value, eC_Value) {
  const auto result = view_.Click(Guidance::ViewMode == 0, !IsPanelBusy(), pose_.x, pose_.y, pose_.heading);
  if (result == Guidance::FieldViewState::ClickResult::StartPan) {
    if (screen_) screen_->GetControlPanel().UpdateButtons(4);
  } else if (result == Guidance::FieldViewState::ClickResult::SwitchView && screen_) {
    screen_->ToggleViewMode();
  }
  return true;
}

void CKP4GuidanceFieldControl::DoAnimate(const eC_Value&) {
  if (!IsShown()) return;
  if (screen_) screen_->GetControlPanel().ReleaseHighlight();
  InvalidateArea();
}
