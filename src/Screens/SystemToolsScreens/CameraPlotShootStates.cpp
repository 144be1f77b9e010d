// The gallery's looks at the camera plot screens (`yq-tool screens shoot`): the sky chart after
// two shots and the visual stake-out with a target 12 m ahead, over the device manager's camera
// (the fake driver off the device). The pose reaches the camera's listeners as "MR" messages of
// the attitude the board would send, the solution as its "PV" record; the satellites are a fixed
// sky of one epoch.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "Devices/Camera/WQCamera.h"
#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/Bases/CameraPlots/CKP4CameraSkyPlot.h"
#include "Screens/Bases/CameraPlots/CKP4CameraStakeOutPlot.h"
#include "Screens/Bases/CameraPlots/CameraPlotSources.h"
#include "Screens/SystemToolsScreens/CameraSkyPlotScreen.h"
#include "Screens/SystemToolsScreens/CameraStakeOutScreen.h"

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

// One "MR" frame for heading, pitch and roll (degrees) as the board sends it.
std::vector<char> MrFrame(std::uint32_t time, double heading, double pitch, double roll) {
  const double theta = -pitch * kDegree, yaw = heading * kDegree, phi = roll * kDegree;
  const float values[4] = {static_cast<float>(std::cos(yaw) * std::cos(theta)),
                           static_cast<float>(std::sin(yaw) * std::cos(theta)), static_cast<float>(std::sin(theta)),
                           static_cast<float>(std::cos(theta) * std::sin(phi))};
  char header[6];
  std::snprintf(header, sizeof header, "MR%03X", 20);
  std::vector<char> frame(header, header + 5);
  char body[20];
  std::memcpy(body, &time, 4);
  std::memcpy(body + 4, values, sizeof values);
  frame.insert(frame.end(), body, body + 20);
  frame.push_back('\0');
  return frame;
}

// The listener's angles are running means whose weight is capped at its window (a new message
// weighs a fifth), so a window's worth of messages still leaves a fifth of the pose the screen
// before left (26's turn tipped 28's level). This many bring each angle to the pose within
// rounding, whatever the listener held.
constexpr int kSettlingMessages = 200;

void Turn(double heading, double pitch, double roll) {
  static std::uint32_t time = 1000;
  WQCamera* camera = CameraViews::GetCamera();
  if (!camera) return;
  for (int i = 0; i < kSettlingMessages; ++i) {
    const std::vector<char> frame = MrFrame(++time, heading, pitch, roll);
    camera->PoseListeners().MrListener().Consume(frame.data(), static_cast<int>(frame.size()));
  }
}

void FixedSky() {
  CameraPlots::SetSatelliteSource([](std::vector<CameraPlots::SatellitePlace>& out) {
    out = {{62, 45}, {35, 120}, {18, 300}, {48, 210}, {25, 10}, {12, 80}, {71, 330}, {40, 350}, {5, 170}};
    return true;
  });
}

void Picture(CKP4CameraVideoControl* video) {
  if (!video) return;
  video->RefreshPreview();
  video->DoAnimate(CKP4CameraVideoControl::kFramePeriodMs);
  video->DoAnimate(CKP4CameraVideoControl::kFramePeriodMs);
}

// The board's own attitude messages reach the listener whenever they come: one that came between
// a fed turn and its shot moved the shot by the board's attitude. While the shots are made the
// listener hears the state alone, and the board again after.
class BoardUnheard {
 public:
  BoardUnheard() : camera_(CameraViews::GetCamera()) {
    heard_ = camera_ && camera_->PoseListeners().IsMrSubscribed();
    if (heard_) camera_->PoseListeners().Unsubscribe();
  }
  ~BoardUnheard() {
    if (heard_) camera_->PoseListeners().Subscribe();
  }
  BoardUnheard(const BoardUnheard&) = delete;
  BoardUnheard& operator=(const BoardUnheard&) = delete;

 private:
  WQCamera* camera_;
  bool heard_ = false;
};

void TwoShots(CKP4BaseScreen& screen) {
  auto* sky = dynamic_cast<CameraSkyPlotScreen*>(&screen);
  if (!sky || !sky->GetSkyPlot()) return;
  const BoardUnheard unheard;
  FixedSky();
  Turn(0, 25, 0);
  sky->DoAnimate(0);
  sky->GetSkyPlot()->TakeShot();
  Turn(50, 35, 0);
  sky->DoAnimate(0);
  sky->GetSkyPlot()->TakeShot();
  Picture(sky->GetVideo());
  sky->DoAnimate(0);
}

// The flag takes its colour from the solution of the latest "PV" record in the camera's listener.
// The board's own records reach it only now and then (after another camera screen had the camera,
// none within seconds), so the picture showed the yellow of "no solution yet" or the green of the
// gallery's fixed board by what the screens before it had done. The state hands the listener the
// record of that fixed solution itself, as it hands it the turn; the test target needs no position.
void FixedSolution() {
  WQCamera* camera = CameraViews::GetCamera();
  if (!camera) return;
  constexpr int kRecordSize = 45;
  constexpr std::uint8_t kRtkFixed = 4;
  char header[6];
  std::snprintf(header, sizeof header, "PV%03X", kRecordSize);
  std::vector<char> frame(header, header + 5);
  frame.resize(frame.size() + kRecordSize, '\0');
  frame.back() = static_cast<char>(kRtkFixed);  // the record's last byte: the solution type
  frame.push_back('\0');
  camera->PoseListeners().PvListener().Consume(frame.data(), static_cast<int>(frame.size()));
}

void TargetAhead(CKP4BaseScreen& screen) {
  auto* stakeOut = dynamic_cast<CameraStakeOutScreen*>(&screen);
  if (!stakeOut || !stakeOut->GetPlot()) return;
  FixedSolution();
  Turn(0, 0, 2);
  stakeOut->GetPlot()->StartTest(12, 0);
  stakeOut->GetPlot()->DoAnimate(0);
  Picture(stakeOut->GetVideo());
  screen.InvalidateArea();
}

// The turn of the sky chart's shots stays in the camera's listener for the screens after it (28's
// level showed 26's pitch); it forgets it once 26's pictures are drawn, as alone none was heard.
// 28's tilt likewise, once its picture is drawn: the secondary action screen's camera view after
// it wrote its distance where the tilted pose put the target.
void ForgetTheTurn() {
  if (WQCamera* camera = CameraViews::GetCamera()) camera->PoseListeners().MrListener().Forget();
}

[[maybe_unused]] const bool states[] = {
    ShootStates::RegisterLeave(CameraSkyPlotScreen::kScreenId, &ForgetTheTurn),
    ShootStates::RegisterLeave(CameraStakeOutScreen::kScreenId, &ForgetTheTurn),
    ShootStates::Register(CameraSkyPlotScreen::kScreenId, "two-shots", &TwoShots),
    ShootStates::Register(CameraStakeOutScreen::kScreenId, "target-12m-ahead", &TargetAhead),
};

}  // namespace
