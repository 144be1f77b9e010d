#include "Screens/SurfaceScreens/CKP4SurfaceActionScreen.h"

#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/GuidancePanels/GuidanceOperations.h"
#include "Screens/SurfaceScreens/CKP4SurfaceFieldControl.h"
#include "Screens/SurfaceScreens/KitCommands/ModelCommands.h"
#include "Screens/SurfaceScreens/SurfacePositionFeed.h"
#include "Screens/SurfaceScreens/SurfaceScreensShared.h"
#include "Surface/SurfaceProgramEnvironment.h"

namespace {

const char kSurfaceNameId[] = "Stng/Surface/SurfaceName";

// The engine's messages (blade ranges on apply) in the main window's message box.
void RouteEngineMessages(SurfaceEngine& engine) {
  if (auto* environment = dynamic_cast<SurfaceProgramEnvironment*>(&engine.Environment()))
    environment->SetMessageSink(
        [](const std::string& text) { ShowMessageBox(eC_String(text, eC_String::Utf8), 0, 1); });
}

}  // namespace

CKP4SurfaceActionScreen::CKP4SurfaceActionScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args),
      engine_(GetSurfaceEngine()),
      right_(std::make_unique<CKP4SurfaceControlPanel>()),
      left_(std::make_unique<CKP4SurfaceLeftControlPanel>()) {
  // Kept between visits like the other action screens: it is costly to build, and its panel
  // icons show the steps of commands that outlive it.
  cacheable = true;
  RouteEngineMessages(engine_);
  bottomLine = BottomLineButtons::MakeHideRestore();
  bottomLine.right.SetCommand(CGUICommandPtr(new SurfaceCommands::RestoreCommand(engine_)));
  bottomLine.left.SetCommand(CGUICommandPtr(new SurfaceCommands::HideCommand(engine_)));

  const float left = layout.GetLeftBoundActionScreen();
  const float gap = layout.GetHorizontalGap();
  // The screen covers the whole window under the status bar: the columns and the view start
  // below the bar and the view ends at the bottom line.
  const float top = layout.GetStatusBarHeight() + layout.GetUpBound();
  const float width = GetWidth();
  const float height = GetHeight();
  const float side = left + gap + SurfacePanels::kButtonSize;

  // Each column and the view from its own origin in the builder's grid; the right column's rows
  // stand against the grid's right bound, mirroring the left one.
  GridLayout& grid = builder->GetGrid();
  const auto setOrigin = [&](float x) {
    grid.Clear();
    grid.area.x1 = x;
    grid.area.y1 = top;
    grid.area.x2 = width - left;
  };
  setOrigin(left);
  left_->Build(*this, *builder);

  const float viewWidth = width - 2 * side;
  const float viewHeight = height - top - layout.GetBottomLineHeight();
  const int viewportBottom = static_cast<int>(layout.GetBottomLineHeight());
  setOrigin(side);
  builder->PushRowHeight(layout.GetLabelHeight());
  view_ = new CKP4SurfaceFieldControl(this, viewWidth, viewHeight, static_cast<int>(side), viewportBottom,
                                      builder->GetIdGenerator().GetOrCreate(0), engine_);
  view_->SetFocussable(true);
  grid.AddCell(view_);
  grid.Arrange();

  setOrigin(left);
  right_->Build(*this, *builder);

  // The guidance engine's receiver listeners keep the state the view polls; they stay
  // subscribed when the screen closes.
  Guidance::SubscribeListeners();
}

CKP4SurfaceActionScreen::~CKP4SurfaceActionScreen() {
  // The view first: its animation entry ends with it; the panels only refer to kit children.
  if (view_) {
    RemoveObject(view_);
    delete view_;
    view_ = nullptr;
  }
  left_.reset();
  right_.reset();
}

void CKP4SurfaceActionScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  view_->SetFocussable(true);
  view_->RequestFocus();
}

eC_String CKP4SurfaceActionScreen::GetTitle() const {
  return eC_String(SurfaceScreens::ModelTitle(engine_.Environment().GetText(kSurfaceNameId)));
}

bool CKP4SurfaceActionScreen::OnKeyDown(int key) {
  if (!ContainsFocus()) return CKP4BaseScreen::OnKeyDown(key);
  switch (key) {
    case kRight: view_->SetDragMode(CKP4SurfaceFieldControl::kRotate); return true;
    case kLeft: view_->SetDragMode(CKP4SurfaceFieldControl::kPan); return true;
    case kUp: view_->SetDragMode(CKP4SurfaceFieldControl::kZoom); return true;
    case kDown:
      engine_.TogglePicked();
      engine_.ClearHighlight();
      view_->InvalidateArea();
      return true;
    case kHideKey:
      engine_.HideSelected();
      view_->InvalidateArea();
      return true;
    case kRestoreKey:
      engine_.RestoreAll();
      view_->InvalidateArea();
      return true;
    default: return CKP4BaseScreen::OnKeyDown(key);
  }
}

bool CKP4SurfaceActionScreen::OnKeyUp(int) {
  if (!ContainsFocus()) return true;
  // A release ends the drag mode; it never acts as a second press of the key.
  view_->EndDragMode();
  return true;
}

[[maybe_unused]] const bool registered =
    RegisterScreen(SurfaceScreens::kSurfaceScreenId, L"3D Surface", &CreateScreen<CKP4SurfaceActionScreen>,
                   ScreenStyles::kSettings, 0);
