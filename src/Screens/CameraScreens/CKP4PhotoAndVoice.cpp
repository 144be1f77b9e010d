#include "Screens/CameraScreens/CKP4PhotoAndVoice.h"

#include <new>
#include <utility>

#include "Core/Controllers/DeviceKind.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/CameraScreens/CameraScreenIds.h"
#include "Screens/CameraScreens/CameraScreenText.h"

namespace {

using CameraScreens::Text;
const wchar_t* const kContext = L"Photo & Voice";
constexpr int kCentred = 2;

std::function<int()>& KindSource() {
  static std::function<int()> source;
  return source;
}

int CurrentDeviceKind() { return KindSource() ? KindSource()() : GetDeviceKind(); }

}  // namespace

void CKP4PhotoAndVoice::SetDeviceKindSource(std::function<int()> source) { KindSource() = std::move(source); }

CKP4PhotoAndVoice::CKP4PhotoAndVoice(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  grid.defaultAlignment = kCentred;
  if (HasBottomCamera(CurrentDeviceKind())) {
    bottomCamera_ = builder->AddButton(Text(L"Bottom Camera", kContext), CameraScreens::kBottomCameraId);
    grid.NextRow();
  }
  builder->AddButton(Text(L"Front Camera", kContext), CameraScreens::kFrontCameraId);
  grid.NextRow();
  builder->AddButton(Text(L"Record Voice", kContext), CameraScreens::kVoiceSettingsId);
  grid.NextRow();
  builder->AddButton(Text(L"Screen Shots", kContext), CameraScreens::kScreenshotStorageId);
  grid.SetRowGapNormal();
  grid.NextRow();
  builder->AddBoundCheckBox(Text(L"Use Camera Max Resolution", kContext), "Stng/Camera/UseMaxResolution");
  grid.Arrange();
}

namespace {

[[maybe_unused]] const bool registered = RegisterScreen(CameraScreens::kPhotoAndVoiceId, L"Photo & Voice", &CreateScreen<CKP4PhotoAndVoice>,
                                                        CameraScreens::kCameraScreensStyle, 0);

}  // namespace
