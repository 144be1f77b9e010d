/*
 * Turns button presses into calls on the camera, its calibrator, the settings and the plot
 * controls. Device and calibrator come from one shared environment, read anew at each press, so a
 * replacement takes effect at once. Plots and views are handed to each command as plain pointers,
 * which it doesn't own. A null part makes its command do nothing, except the calibration step,
 * which then reports failure.
 */
#include "Commands/CameraCommands/CameraCommands.h"

#include "Commands/ScreenServices.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Devices/Camera/WQCamera.h"
#include "Core/Settings/SettingAccessors.h"
#include "Localization/Translate.h"
#include "Settings/Model/SettingsAccess.h"

namespace Commands {

namespace {

// Built on first use, so it can be set even while other static objects are still being
// constructed.
CameraEnvironment& Environment() {
  static CameraEnvironment environment;
  return environment;
}

ICameraCalibrator* Calibrator() { return Environment().calibrator; }

}  // namespace

void SetCameraEnvironment(const CameraEnvironment& environment) { Environment() = environment; }
const CameraEnvironment& GetCameraEnvironment() { return Environment(); }

// From 359.75 degrees a step gives 360.25, which comes back as 0.25.
double TestAngleUp(double angle) {
  const double sum = angle + kTestAngleStep;
  return sum > kTwoPi ? sum - kTwoPi : sum;
}

// From 0 a step down gives 359.5 degrees.
double TestAngleDown(double angle) {
  const double difference = angle - kTestAngleStep;
  return difference < 0.0 ? difference + kTwoPi : difference;
}

// The index must be 0, 1 or 2, as it isn't checked here.
void StepCameraTestAngle(int index, bool up) {
  WQCamera* camera = CameraViews::GetCamera();
  if (camera == nullptr) return;
  // A reference, so the assignment below changes the camera's own angle.
  double& angle = camera->TestOrientation()[static_cast<std::size_t>(index)];
  angle = up ? TestAngleUp(angle) : TestAngleDown(angle);
}

void CamClbStep1::Do() {
  ICameraDevice* camera = Environment().camera;
  bool succeeded = false;
  CameraImagePtr image = camera != nullptr ? camera->GrabFrameAsImage() : nullptr;
  if (image && Calibrator() != nullptr) {
    const int distance = Settings::GetValue<int>("Stng/Camera/TopCamClbDist");
    succeeded = Calibrator()->Step1(*image, distance);
    // The picture is shown even when the step failed. The view gets its own copy, independent of
    // the frame released below.
    if (view_ != nullptr) view_->ShowImage(image->Clone());
    // After a failure the caller's earlier points stay as they were.
    if (succeeded && result_ != nullptr) *result_ = Calibrator()->GetPoints(image->GetCameraIndex());
  }
  // Written on every path, so a missing camera, frame or calibrator also reads as failure.
  if (success_ != nullptr) *success_ = succeeded;
  image.reset();
  if (view_ != nullptr) view_->Redraw();
}

// A save and a generated header say nothing: the screens show the calibration by its quality.
void CamClbSave::Do() {
  if (Calibrator() != nullptr) Calibrator()->Save();
}

void CamClbReload::Do() {
  if (Calibrator() == nullptr) return;
  const bool reloaded = Calibrator()->Reload();
  // The box waits for its button: its time-out, 1000 s, outlasts any calibration session.
  if (IScreenServices* services = GetScreenServices()) {
    const char* text = reloaded ? "Calibration reloaded successfully" : "Calibration could not be reloaded";
    services->ShowMessageBox(Localization::Translate(text, "No name group").Text, 1000.0f, 1);
  }
}

void CamClbGenerateUniversal::Do() {
  if (Calibrator() != nullptr) Calibrator()->GenerateUniversal();
}

void CamClbLoadUniversal::Do() {
  if (Calibrator() != nullptr) Calibrator()->LoadUniversal();
}

// Any selection other than 0 goes back to 0.
void CamClbSwitchCam::Do() {
  if (ICameraDevice* camera = Environment().camera) camera->SelectCamera(camera->GetSelectedCamera() == 0 ? 1 : 0);
}

void CamManResetToDefaults::Do() {
  for (const char* id : {"Stng/Camera/Brightness", "Stng/Camera/Contrast", "Stng/Camera/Saturation"}) {
    Settings::SetValue<int>(id, 50, Settings::kStoreAndMap);
  }
}

void CamSkyPlotTakeShot::Do() {
  if (plot_ != nullptr) plot_->TakeShot();
}

void CamSkyPlotClear::Do() {
  if (plot_ == nullptr) return;
  // Clearing alone doesn't repaint the plot, so the redraw is asked for here.
  plot_->ClearPicture();
  plot_->Redraw();
}

void CamSkyPlotAccept::Do() {
  if (plot_ != nullptr) plot_->Accept();
}

void CamStakeOutAddPoint::Do() {
  if (plot_ != nullptr) plot_->AddPoint();
}

void CamStakeOutClear::Do() {
  if (plot_ != nullptr) plot_->ResetPoints();
}

void CamStakeOutSwitchTestCompass::Do() {
  if (plot_ != nullptr) plot_->SetTestCompass(!plot_->GetTestCompass());
}

void CamStakeOutTestAction::Do() {
  if (plot_ != nullptr)
    plot_->StartTest(Settings::GetValue<double>("Stng/Camera/CamTstDist"),
                     Settings::GetValue<double>("Stng/Camera/CamTstAng"));
}

}  // namespace Commands
