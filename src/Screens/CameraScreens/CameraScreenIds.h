#pragma once
// The ids of the camera and media screens and of the screens they open.

namespace CameraScreens {

constexpr int kPhotoAndVoiceId = 306;
constexpr int kBottomCameraId = 267;
constexpr int kFrontCameraId = 282;
constexpr int kVoiceSettingsId = 333;
constexpr int kVideoSettingsId = 25;
constexpr int kScreenshotStorageId = 241;
constexpr int kCalibrationManagerId = 23;
constexpr int kCalibrateCameraId = 21;
constexpr int kCalibrateCameraStep2Id = 20;
constexpr int kZoomControlId = 27;
constexpr int kCameraScreensStyle = 8;

}  // namespace CameraScreens
