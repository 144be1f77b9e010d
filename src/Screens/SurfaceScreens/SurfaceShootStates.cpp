// The gallery's states of the 3D surface screen: no model, a hull over a heap of points, the
// hull highlighted by a tap in the middle of the view, and a distance read-out over the view;
// and the point "Get Point" opens on.
#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Manager/ScreenManagerSettings.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/SurfaceScreens/CKP4SurfaceActionScreen.h"
#include "Screens/SurfaceScreens/CKP4SurfaceFieldControl.h"
#include "Screens/SurfaceScreens/SurfaceRenderer.h"
#include "Screens/SurfaceScreens/SurfaceSamplePile.h"
#include "Screens/SurfaceScreens/SurfaceScreensShared.h"

namespace {

using SurfaceScreens::kSurfaceScreenId;

void ShowHull(CKP4BaseScreen& screen) {
  SurfaceEngine& engine = GetSurfaceEngine();
  engine.ClearModel();
  const std::vector<double> pile = MakeSurfaceSamplePile(200);
  engine.AddPoints(pile.data(), static_cast<int>(pile.size() / 3));
  engine.MakeConvexHull();
  engine.FitView(false);
  screen.InvalidateArea();
}

// The screen is shown in place of the action screen only while the action type is "Surface".
// The type it found comes back after its last picture: drawn in falling id order, the action
// screen after it would otherwise open as this one.
std::wstring& ActionTypeBefore() {
  static std::wstring type;
  return type;
}

[[maybe_unused]] const bool arranged = ShootStates::RegisterArrange(kSurfaceScreenId, [] {
  // Each state arranges again: the type before the first one is the one to give back.
  const std::wstring type = Settings::GetValueTextById(ScreenManagerSettings::kActionType);
  if (type != L"Surface") ActionTypeBefore() = type;
  Settings::SetValue<std::wstring>(ScreenManagerSettings::kActionType, L"Surface", 1);
  GetSurfaceEngine().ClearModel();
});

[[maybe_unused]] const bool left = ShootStates::RegisterLeave(kSurfaceScreenId, [] {
  Settings::SetValue<std::wstring>(ScreenManagerSettings::kActionType, ActionTypeBefore(), 1);
});

// "Get Point" opens on the point its row took last; the gallery gives one at its board's place,
// where a new device shows the dashes of a point not yet taken.
[[maybe_unused]] const bool pointArranged = ShootStates::RegisterArrange(SurfaceScreens::kPointScreenId, [] {
  Settings::SetValue("Stng/Cogo/SurfaceGetPoint/Point/Lat", 47.5, Settings::kDeferChange);
  Settings::SetValue("Stng/Cogo/SurfaceGetPoint/Point/Lon", 19.0, Settings::kDeferChange);
  Settings::SetValue("Stng/Cogo/SurfaceGetPoint/Point/Height", 130.0, Settings::kDeferChange);
});

// The first look is the empty model.

[[maybe_unused]] const bool hull = ShootStates::Register(kSurfaceScreenId, "hull", &ShowHull);

[[maybe_unused]] const bool picked = ShootStates::Register(kSurfaceScreenId, "picked", [](CKP4BaseScreen& screen) {
  ShowHull(screen);
  auto* surface = dynamic_cast<CKP4SurfaceActionScreen*>(&screen);
  if (surface == nullptr || surface->GetView() == nullptr) return;
  GetSurfaceRenderer().DrawPicking();
  const CGUIRect area = surface->GetView()->GetAbsRect();
  surface->GetView()->DoClick((area.x1 + area.x2) / 2, (area.y1 + area.y2) / 2);
});

// The read-outs stand over the view's upper left corner; a measured distance gives a caption
// and a value line.
[[maybe_unused]] const bool measured = ShootStates::Register(kSurfaceScreenId, "measured", [](CKP4BaseScreen& screen) {
  ShowHull(screen);
  SurfaceMeasurement& measurement = GetSurfaceEngine().Measurement();
  measurement.mode = 2;
  measurement.SetResult(SurfaceVec3{}, 12.345);
});

}  // namespace
