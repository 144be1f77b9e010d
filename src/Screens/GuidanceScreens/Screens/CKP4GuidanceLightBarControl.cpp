/*
 * Draws the light bar: a row of LEDs whose colours follow the vehicle's deviation from its line.
 * The deviation and the rebuild request are kept at file level, so the static setters work without
 * a control, and the next draw reads both. A timer callback invalidates the bar while it is shown;
 * the draw then brings the LED model up to date before it paints anything.
 */
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceLightBarControl.h"

#include <GLES/gl.h>

#include <string>

#include "Guidance/EngineParameters.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Screens/Bases/GuidanceDrawing/GuidanceOglState.h"
#include "Screens/Bases/GuidancePanels/KitGlArea.h"
#include "Utils/OpenGL/CheckGLError.h"

namespace {
// The field view writes this each frame with the sign turned: a cross-track error of 0.3 arrives
// as -0.3, and 0 when there is no error to show.
float deviation = 0;
bool rebuild = false;

using LedColour = Guidance::LightBarModel::LedColour;

// Needs the vertex array enabled and pointing at the model's vertices. Indices are single bytes,
// so they reach vertex 255 at most.
void DrawLeds(const std::vector<uint8_t>& indices, LedColour colour) {
  if (indices.empty()) return;
  const auto rgb = Guidance::LightBarModel::Rgb(colour);
  glColor4f(rgb[0], rgb[1], rgb[2], 1);
  CheckGLError();
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_BYTE, indices.data());
  CheckGLError();
}
}  // namespace

CKP4GuidanceLightBarControl::CKP4GuidanceLightBarControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                                         int viewLeft, int viewBottom, ObjectHandle_t id)
    : CGUICompositeObject(parent, 0, 0, width, height, id) {
  SetAutoTestId(kAutomationId);
  GetLightBarOglState().SetRect(viewLeft, viewBottom, static_cast<int>(width), static_cast<int>(height));
  model_.Build(Guidance::EngineParameters::Instance().ledCount, width, height);
  CGUITimer::Instance().AddAnimationCallback(this, kPeriodMs);
}

// The timer holds a pointer to this control, so the callback must go before the object does.
CKP4GuidanceLightBarControl::~CKP4GuidanceLightBarControl() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

void CKP4GuidanceLightBarControl::SetLightBarDeviation(float d) { deviation = d; }
float CKP4GuidanceLightBarControl::LightBarDeviation() { return deviation; }
void CKP4GuidanceLightBarControl::RequestLightBarRebuild() { rebuild = true; }

void CKP4GuidanceLightBarControl::UpdateLit() {
  auto& parameters = Guidance::EngineParameters::Instance();
  // The appliers mark the settings changed wherever they ran (a load of all settings too), not
  // only when the light bar's own screen applied them.
  if (parameters.lightBarChanged) {
    parameters.lightBarChanged = false;
    rebuild = true;
  }
  // Several requests between two draws cost one build. Lighting comes after it, since it works on
  // the LEDs just built.
  if (rebuild || model_.LedCount() == 0) {
    rebuild = false;
    model_.Build(parameters.ledCount, GetWidth(), GetHeight());
  }
  model_.Light(Guidance::LightBarModel::LedSteps(deviation, parameters.ledDeviation));
}

bool CKP4GuidanceLightBarControl::DoDraw() {
  // Done before the area is prepared, so the LED colours reported to tests stay current even when
  // nothing can be painted.
  UpdateLit();
  GuidanceOglState& state = GetLightBarOglState();
  if (!Guidance::PrepareKitGlArea(*this, state)) return false;
  state.Begin2D();
  glMatrixMode(GL_PROJECTION);
  // Origin at the bottom left with y upwards, in the control's own units. glOrthof multiplies the
  // current matrix, so it relies on Begin2D for the starting one.
  glOrthof(0, GetWidth(), 0, GetHeight(), -1, 1);
  glMatrixMode(GL_MODELVIEW);
  CheckGLError();
  glDisable(GL_BLEND);
  glEnableClientState(GL_VERTEX_ARRAY);
  // Black behind the LEDs; a quad rather than a clear keeps the kit's clipping as it is.
  const float w = GetWidth(), h = GetHeight();
  const float background[] = {0, 0, w, 0, 0, h, w, h};
  glColor4f(0, 0, 0, 1);
  glVertexPointer(2, GL_FLOAT, 0, background);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  CheckGLError();
  glVertexPointer(2, GL_FLOAT, 0, model_.Vertices().data());
  CheckGLError();
  // Order matters: all LEDs are painted unlit first, then the lit ones over them.
  DrawLeds(model_.AllIndices(), LedColour::Unlit);
  DrawLeds(Guidance::LightBarModel::IndicesOf(model_.Green()), LedColour::Green);
  DrawLeds(Guidance::LightBarModel::IndicesOf(model_.Yellow()), LedColour::Yellow);
  DrawLeds(Guidance::LightBarModel::IndicesOf(model_.Red()), LedColour::Red);
  state.End2D();
  return true;
}

AutoTests::PropertyMap CKP4GuidanceLightBarControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = AutoTestIdentifiableBase::GetAutoTestProperties();
  std::string colours;
  for (const LedColour colour : model_.Colours()) {
    if (!colours.empty()) colours += ' ';
    colours += Guidance::LightBarModel::HexText(colour);
  }
  properties.emplace("LedColours", colours);
  return properties;
}

void CKP4GuidanceLightBarControl::DoAnimate(const eC_Value&) {
  if (IsShown()) InvalidateArea();
}
