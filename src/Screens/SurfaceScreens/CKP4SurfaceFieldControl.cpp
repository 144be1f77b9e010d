/*
 * Shows the engine's 3D scene inside the kit's window and turns taps and drags into engine calls.
 * An animation callback keeps asking for redraws, and DoDraw then polls the receiver, updates
 * measurement and camera, and lets the engine draw. The drag mode set from outside decides whether
 * a touch picks an object or moves the camera. Since the kit draws with OpenGL as well, a frame
 * has to leave the GL state as the kit expects it. Kit coordinates count down from the top and
 * OpenGL's count up from the bottom, so positions are flipped against the window height.
 */
#include "Screens/SurfaceScreens/CKP4SurfaceFieldControl.h"

#include <GLES/gl.h>

#include <algorithm>

#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Screens/Bases/GuidanceDrawing/GuidanceOglState.h"
#include "Screens/SurfaceScreens/SurfaceRenderer.h"
#include "Screens/SurfaceScreens/SurfaceViewTexts.h"
#include "Surface/SurfaceCommands.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace {

constexpr int kWindowHeight = 480;

constexpr int kWindowWidth = 800;

// The switches the scene turns on that the guidance views' saved state does not cover; off again
// before the kit draws on.
void EndSceneSwitches() {
  glDisable(GL_LIGHTING);
  glDisable(GL_LIGHT0);
  glDisable(GL_LIGHT1);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_CLIP_PLANE0);
  glDisableClientState(GL_NORMAL_ARRAY);
  glPointSize(1.0f);
}

}  // namespace

// The two unnamed parameters are the viewport position from the header; they are ignored because
// Viewport works it out from the view's actual place.
CKP4SurfaceFieldControl::CKP4SurfaceFieldControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                                 int, int, ObjectHandle_t id,
                                                 SurfaceEngine& engine, SurfacePositionFeed::Source receiver)
    : CGUICompositeObject(parent, 0, 0, width, height, id),
      engine_(engine),
      feed_(std::move(receiver)) {
  // The program's renderer is the engine's drawing side: the engine draws the frames through it.
  GetSurfaceRenderer();
  // Has the size of the view, matching the view-relative pixels that DoClick passes to PickAt.
  engine_.CreatePickingBuffer(static_cast<int>(width), static_cast<int>(height), this);
  // The markers come with the program, not with the user's data.
  engine_.LoadCursorModels(Util::WideToUtf8(Util::GetProgramDirectory() + L"/Surface/"));
  engine_.ApplySurfaceSettings();
  SurfaceCommands::RestoreModel(engine_);
  CGUITimer::Instance().AddAnimationCallback(this, kAnimationPeriodMs);
  SetAutoTestId("SurfaceView");
}

// The texts are composed only while there are objects, as DoDraw draws none for an empty model.
AutoTests::PropertyMap CKP4SurfaceFieldControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = AutoTestIdentifiableBase::GetAutoTestProperties();
  std::string texts;
  if (engine_.HasObjects()) {
    for (const SurfaceViewLine& line : ComposeSurfaceViewTexts(engine_, feed_.GetStatus())) {
      if (!texts.empty()) texts += "\n";
      texts += line.text;
    }
  }
  properties.emplace("Texts", texts);
  properties.emplace("Objects", std::to_string(engine_.Model().Count()));
  properties.emplace("Selected", std::to_string(engine_.Selection().Count()));
  properties.emplace("Highlighted", std::to_string(engine_.Selection().highlighted));
  return properties;
}

// The timer holds a pointer to this view, so it must be gone before the view is.
CKP4SurfaceFieldControl::~CKP4SurfaceFieldControl() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

bool CKP4SurfaceFieldControl::EndDragMode() {
  if (dragMode_ == kNoDrag) return false;
  dragMode_ = kNoDrag;
  // The drag may have moved the camera, so the old picking image no longer fits. The next DoDraw
  // renders it again.
  engine_.InvalidatePicking();
  return true;
}

void CKP4SurfaceFieldControl::Viewport(int& x, int& bottom, int& width, int& height) const {
  const CGUIRect area = GetAbsRect();
  x = static_cast<int>(area.x1);
  width = static_cast<int>(GetWidth());
  height = static_cast<int>(GetHeight());
  // Example: a view 400 high whose top is at 30 gives 480 - 30 - 400 = 50 pixels between its lower
  // edge and the window's.
  bottom = kWindowHeight - static_cast<int>(area.y1) - height;
}

bool CKP4SurfaceFieldControl::DoClick(eC_Value absX, eC_Value absY) {
  if (dragMode_ == kNoDrag) {
    int x = 0, bottom = 0, width = 0, height = 0;
    Viewport(x, bottom, width, height);
    // With that view (bottom 50), a tap at absY 100 becomes 480 - 100 - 50 = 330, counted up from
    // the view's lower edge.
    engine_.PickAt(static_cast<int>(absX) - x, kWindowHeight - static_cast<int>(absY) - bottom);
    InvalidateArea();
  }
  return true;
}

bool CKP4SurfaceFieldControl::DoButtonDown(eC_Value absX, eC_Value absY) {
  // Recorded on every press, whatever the mode, and scaled by the view's size just as DoDrag
  // scales its points, so the two can be compared.
  engine_.BeginDrag(absX / GetWidth(), absY / GetHeight());
  return false;
}

bool CKP4SurfaceFieldControl::DoDrag(eC_Value, eC_Value, eC_Value absX, eC_Value absY) {
  const float x = absX / GetWidth(), y = absY / GetHeight();
  switch (dragMode_) {
    case kRotate: engine_.DragRotate(x, y); break;
    case kPan: engine_.DragPan(x, y); break;
    case kZoom: engine_.DragZoom(x, y); break;
    // Without a mode the drag is still reported as handled, but nothing moves and no redraw is
    // requested.
    default: return true;
  }
  InvalidateArea();
  return true;
}

void CKP4SurfaceFieldControl::DoAnimate(const eC_Value&) {
  if (!IsInvisible()) InvalidateArea();
}

void CKP4SurfaceFieldControl::UpdatePosition() { feed_.Update(engine_, dragMode_ != kNoDrag); }

bool CKP4SurfaceFieldControl::DoDraw() {
  // An empty model skips the whole frame, including the receiver poll and the texts.
  if (!engine_.HasObjects()) return true;
  int x = 0, bottom = 0, width = 0, height = 0;
  Viewport(x, bottom, width, height);
  // The field views' shared state is saved around the frame and put back after it.
  GuidanceOglState& state = GetFieldOglState();
  state.SetRect(x, bottom, width, height);
  // Texturing is not part of that state: the scene is drawn without it, the kit gets it back.
  const bool texture = glIsEnabled(GL_TEXTURE_2D) == GL_TRUE;
  glDisable(GL_TEXTURE_2D);
  state.Begin2D();
  glDisable(GL_BLEND);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
  glViewport(x, bottom, width, height);
  engine_.BeginFrame();
  // The frame's own rectangle only: the kit's picture around the view stays.
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, bottom, width, height);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  // Comes before the scene and after the clear, and only when the picking image is out of date.
  if (!engine_.IsPickingValid()) engine_.DrawPicking();
  // Set again so that the scene gets the view's rectangle whatever the picking pass left behind.
  glViewport(x, bottom, width, height);
  // The order matters: the cursor is updated first, so the measurement and the locked camera work
  // with this frame's position.
  UpdatePosition();
  engine_.UpdateContinuousMeasurement();
  if (engine_.IsCursorLocked()) engine_.ViewFromCursor();
  engine_.Draw();
  glFlush();
  glDisable(GL_LIGHTING);
  engine_.EndFrame();
  EndSceneSwitches();
  // The kit draws in the whole window, so its viewport comes back before its state does.
  glViewport(0, 0, kWindowWidth, kWindowHeight);
  state.End2D();
  if (texture) glEnable(GL_TEXTURE_2D);
  // Drawn through the kit's wrappers, hence after the GL state is restored, and on top of the
  // scene.
  DrawTexts();
  return true;
}

void CKP4SurfaceFieldControl::DrawTexts() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  CFntWrap* fonts = CFntWrap::GetInstance();
  if (gfx == nullptr || fonts == nullptr) return;
  DrawSurfaceViewTexts(*gfx, *fonts, ComposeSurfaceViewTexts(engine_, feed_.GetStatus()), GetAbsRect().x1);
}
