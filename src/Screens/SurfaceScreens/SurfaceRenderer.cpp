/*
 * Draws the engine's model with fixed-function OpenGL in two passes that share camera and clip
 * plane: Draw paints the lit picture, DrawPicking paints flat index colours into an off-screen
 * bitmap. Because both passes place the geometry alike, a bitmap pixel read by ReadPixel names the
 * object that stands there in the view. The caller brackets Draw with BeginFrame and EndFrame and
 * clears the buffers itself after BeginFrame. GL state is shared by the passes, so each one
 * switches off the clip plane it enabled, and the picking pass puts lighting, dithering and
 * shading back.
 */
#include "Screens/SurfaceScreens/SurfaceRenderer.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cmath>

#include "GuiKit/Drawing/CGfxWrap.h"

namespace {

// Ambient, diffuse, specular, emission (RGBA each) and shininess.
struct Material {
  float ambient[4], diffuse[4], specular[4], emission[4], shininess;
};

// One colour serves ambient, diffuse and specular, so lines and points keep their hue however the
// light falls on them.
constexpr Material Solid(float r, float g, float b) {
  return {{r, g, b, 1}, {r, g, b, 1}, {r, g, b, 1}, {0, 0, 0, 1}, 0.0f};
}

const Material kOutline = Solid(0, 0, 0);
// With a black diffuse part, a solid's faces are shaded by the ambient green and the white
// specular term alone.
const Material kSolid = {{0.04f, 0.6f, 0.04f, 1}, {0, 0, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 1}, 1.0f};
const Material kSurface = {{0.04f, 0.2f, 0.04f, 1}, {0.04f, 0.2f, 0.04f, 1}, {0.2f, 0.2f, 0, 1}, {0, 0, 0, 1}, 0.8f};
const Material kWire = Solid(0, 0.56f, 0);
const Material kPolyline = Solid(0.4f, 0, 0);
const Material kPoints = Solid(0, 0, 0);
const Material kHighlight = Solid(1, 0, 1);
const Material kSelected = Solid(0, 0, 1);
const Material kMeasure = Solid(1, 0, 0);

void SetMaterial(const float* ambient, const float* diffuse, const float* specular, const float* emission,
                 float shininess) {
  // The measurement line is drawn with lighting off, where the material has no effect and this
  // current colour is what shows.
  glColor4f(ambient[0], ambient[1], ambient[2], ambient[3]);
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
  glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emission);
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, shininess);
}

void SetMaterial(const Material& m) { SetMaterial(m.ambient, m.diffuse, m.specular, m.emission, m.shininess); }

// The engine's material is one flat run of 17 floats: ambient from 0, diffuse from 4, specular
// from 8, emission from 12, and shininess at 16.
void SetMaterial(const SurfaceMaterial& m) {
  const float* v = m.values.data();
  SetMaterial(v, v + 4, v + 8, v + 12, v[16]);
}

const Material& TypeMaterial(SurfaceObjectType type) {
  switch (type) {
    case SurfaceObjectType::Surface: return kSurface;
    case SurfaceObjectType::Solid: return kSolid;
    case SurfaceObjectType::Wire: return kWire;
    // Points and polylines land here too, but DrawObjects gives them an override material, so this
    // black does not show on them.
    default: return kOutline;
  }
}

void DrawGroups(const SurfaceObject& o, bool normals) {
  glEnableClientState(GL_VERTEX_ARRAY);
  for (const SurfaceMeshGroup& g : o.groups) {
    if (g.indices.empty()) continue;
    // Normals are used only when there is one for each vertex; a shorter array would let GL read
    // past its end.
    const bool withNormals = normals && g.normals.size() == g.vertices.size();
    if (withNormals) {
      glEnableClientState(GL_NORMAL_ARRAY);
      glNormalPointer(GL_FLOAT, 0, g.normals.data());
    }
    glVertexPointer(3, GL_FLOAT, 0, g.vertices.data());
    // The count is of indices, three to a triangle. Being 16-bit, they reach at most 65536
    // vertices, so a larger mesh has to be split into groups.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(g.indices.size()), GL_UNSIGNED_SHORT, g.indices.data());
    // Switched off for each group, or a following group without normals would still read this
    // group's array.
    if (withNormals) glDisableClientState(GL_NORMAL_ARRAY);
  }
  glDisableClientState(GL_VERTEX_ARRAY);
}

// Points objects keep their coordinates in polylines as well, so the same walk serves GL_POINTS
// and GL_LINE_STRIP.
void DrawPolylines(const SurfaceObject& o, GLenum mode) {
  glEnableClientState(GL_VERTEX_ARRAY);
  for (const SurfacePolyline& p : o.polylines) {
    if (p.PointCount() == 0) continue;
    glVertexPointer(3, GL_FLOAT, 0, p.coords.data());
    glDrawArrays(mode, 0, p.PointCount());
  }
  glDisableClientState(GL_VERTEX_ARRAY);
}

// One object: its own or its type's material for the faces, then its points or lines at `size`
// in the override material when one is given.
void DrawObject(const SurfaceObject& o, bool triangles, float size, const Material* override) {
  if (!o.visible) return;
  if (o.hasMaterial)
    SetMaterial(o.material);
  else
    SetMaterial(TypeMaterial(o.type));
  // A transparent object loses just its faces here; its lines are still drawn.
  if (triangles && !o.transparent) DrawGroups(o, true);
  if (size <= 0.0f) return;
  // Set after the faces, so a highlighted or selected surface keeps its own face colour and shows
  // its state in the outline.
  if (override != nullptr) SetMaterial(*override);
  if (o.type == SurfaceObjectType::Points) {
    glPointSize(size);
    DrawPolylines(o, GL_POINTS);
  } else {
    glLineWidth(size);
    DrawPolylines(o, GL_LINE_STRIP);
  }
}

bool Contains(const std::vector<int>& indices, int i) {
  return std::find(indices.begin(), indices.end(), i) != indices.end();
}

}  // namespace

SurfaceMarkerChoice ChooseSurfaceMarker(const SurfaceEngine& engine) {
  SurfaceMarkerChoice choice;
  const float zoom = engine.Zoom();
  if (engine.GetMarkerType() == SurfaceEngine::MarkerBlade && zoom > 1.5f) {
    const auto height = static_cast<float>(engine.BladeHeight());
    // The model is stretched by the height in x and z and by the width in y: a blade 3 wide and 1
    // high gives the scale (1, 3, 1).
    choice = {&engine.BladeModel(), {height, static_cast<float>(engine.BladeWidth()), height}, true};
  } else {
    choice.model = &engine.ArrowModel();
    // A constant size on the screen whatever the zoom.
    const float s = 0.5f / zoom;
    // At zoom 1 the scale is 0.5, at zoom 2 it is 0.25.
    choice.scale[0] = choice.scale[1] = choice.scale[2] = s;
  }
  return choice;
}

// The normal (A, B) follows from the heading, and D makes the plane pass through the cursor. GL
// keeps the side where A*x + B*y + D is not negative. With heading 0 and the cursor at (5, 2),
// ClipLong gives (0, 1, 0, -2) and keeps y >= 2; the other mode gives (1, 0, 0, -5) and keeps x >=
// 5. On false the array is left unwritten.
bool SurfaceClipPlane(const SurfaceEngine& engine, float plane[4]) {
  const int mode = engine.GetClipMode();
  if (!engine.IsCursorValid() || mode == SurfaceEngine::ClipOff) return false;
  const float h = static_cast<float>(engine.Heading() * 0.017453292522222223);
  const float a = mode == SurfaceEngine::ClipLong ? -std::sin(h) : std::cos(h);
  const float b = mode == SurfaceEngine::ClipLong ? std::cos(h) : std::sin(h);
  const auto& c = engine.CursorLocal();
  plane[0] = a;
  plane[1] = b;
  plane[2] = 0.0f;
  plane[3] = -(a * static_cast<float>(c[0]) + b * static_cast<float>(c[1]));
  return true;
}

// The engine is held by reference and called again in the destructor, so it must outlive the
// renderer.
SurfaceRenderer::SurfaceRenderer(SurfaceEngine& engine) : engine_(engine) { engine_.SetPicking(this); }

SurfaceRenderer::~SurfaceRenderer() {
  engine_.SetPicking(nullptr);
  // The graphics wrapper may already be gone at shutdown; then there is nothing left to delete the
  // bitmap with.
  if (CGfxWrap* gfx = CGfxWrap::GetInstance(); gfx != nullptr && bitmap_ != 0) gfx->DeleteBitmap(bitmap_);
}

void SurfaceRenderer::CreateBitmap(int width, int height, void*) {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  // An empty size or a missing wrapper leaves the present bitmap and its size in force.
  if (gfx == nullptr || width <= 0 || height <= 0) return;
  if (bitmap_ != 0) gfx->DeleteBitmap(bitmap_);
  bitmap_ = gfx->CreateBitmap(static_cast<unsigned>(width), static_cast<unsigned>(height));
  width_ = width;
  height_ = height;
}

bool SurfaceRenderer::ReadPixel(int x, int y, unsigned char rgba[4]) {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  // Binding comes last in the test, so a rejected pixel leaves the render target alone. Before the
  // first bitmap, width and height are 0 and any coordinate is rejected.
  if (gfx == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_ || !gfx->DrawToBitmap(bitmap_)) return false;
  const bool read = gfx->ReadPixels(x, y, 1, 1, rgba);
  // Drawing returns to the screen even when the read failed; otherwise the next frame would go
  // into the bitmap.
  gfx->DrawToScreen();
  return read;
}

void SurfaceRenderer::BeginFrame() {
  glClearColor(0.8f, 0.8f, 0.8f, 1.0f);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Filled faces are pushed back in depth, so outlines lying exactly on them win the depth test
  // instead of flickering through.
  glPolygonOffset(2.0f, 3.0f);
}

void SurfaceRenderer::EndFrame() {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Leaves the model-view matrix mode current, which the marker's push and pop in DrawOverlay depend
// on.
void SurfaceRenderer::SetCamera() {
  const SurfaceMatrix projection = engine_.ProjectionMatrix();
  const SurfaceMatrix modelView = engine_.ModelViewMatrix();
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(projection.data());
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(modelView.data());
}

// Must follow SetCamera: GL transforms the plane by the model-view matrix current at the call.
// Without a plane nothing is enabled, which relies on the previous pass having disabled it.
void SurfaceRenderer::SetClipPlane() {
  GLfloat plane[4];
  if (!SurfaceClipPlane(engine_, plane)) return;
  glClipPlanef(GL_CLIP_PLANE0, plane);
  glEnable(GL_CLIP_PLANE0);
}

void SurfaceRenderer::DrawObjects() {
  SetClipPlane();
  const SurfaceModel& model = engine_.Model();
  const SurfaceSelection& selection = engine_.Selection();
  for (int i = 0; i < model.Count(); ++i) {
    const SurfaceObject& o = model.objects[static_cast<size_t>(i)];
    const bool highlighted = selection.highlighted == i;
    // Highlighting wins over selection, so an object that is both is drawn in the highlight
    // colour.
    const bool selected = !highlighted && Contains(selection.indices, i);
    const Material* state = highlighted ? &kHighlight : selected ? &kSelected : nullptr;
    switch (o.type) {
      case SurfaceObjectType::Points:
        DrawObject(o, false, state ? 6.0f : 4.0f, state ? state : &kPoints);
        break;
      case SurfaceObjectType::Polyline:
        DrawObject(o, false, state ? 3.0f : 2.0f, state ? state : &kPolyline);
        break;
      case SurfaceObjectType::Wire:
        // The override may be null here, in which case a wire is drawn in its own or its type's
        // material.
        DrawObject(o, false, state ? 3.0f : 2.0f, state);
        break;
      case SurfaceObjectType::Surface:
      case SurfaceObjectType::Solid:
        DrawObject(o, true, state ? 2.0f : 1.0f, state ? state : &kOutline);
        break;
    }
  }
  glDisable(GL_CLIP_PLANE0);
}

void SurfaceRenderer::DrawOverlay() {
  SurfaceMeasurement& m = engine_.Measurement();
  if (m.mode != 0 && m.status == SurfaceMeasurement::Valid) {
    SetMaterial(kMeasure);
    glLineWidth(1.0f);
    glDisable(GL_LIGHTING);
    const GLfloat line[6] = {static_cast<GLfloat>(m.cursor[0]),  static_cast<GLfloat>(m.cursor[1]),
                             static_cast<GLfloat>(m.cursor[2]),  static_cast<GLfloat>(m.nearest[0]),
                             static_cast<GLfloat>(m.nearest[1]), static_cast<GLfloat>(m.nearest[2])};
    glEnableClientState(GL_VERTEX_ARRAY);
    // GL keeps just the pointer to this local array; that holds because glDrawArrays reads it
    // before the block ends.
    glVertexPointer(3, GL_FLOAT, 0, line);
    glDrawArrays(GL_LINES, 0, 2);
    glDisableClientState(GL_VERTEX_ARRAY);
    glEnable(GL_LIGHTING);
  }
  if (!engine_.IsCursorValid()) return;
  const auto& c = engine_.CursorLocal();
  glPushMatrix();
  // Transformations apply to the marker in reverse order of the calls: it is scaled, turned about
  // the vertical, then moved to the cursor. Another order would swing or scale its position too.
  glTranslatef(static_cast<GLfloat>(c[0]), static_cast<GLfloat>(c[1]), static_cast<GLfloat>(c[2]));
  glRotatef(static_cast<GLfloat>(engine_.Heading()), 0.0f, 0.0f, 1.0f);
  const SurfaceMarkerChoice marker = ChooseSurfaceMarker(engine_);
  glScalef(marker.scale[0], marker.scale[1], marker.scale[2]);
  // A marker model contributes its first object alone; an empty model draws nothing.
  if (marker.model->Count() > 0) DrawObject(marker.model->objects.front(), true, 1.0f, &kOutline);
  glPopMatrix();
}

void SurfaceRenderer::Draw() {
  // The lights are placed in eye space.
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_LIGHTING);
  glShadeModel(GL_SMOOTH);
  // The lights grow stronger with radius and zoom: radius 300 at zoom 1 gives 0.6, radius 100
  // gives (1 - 0.4) * 0.6 = 0.36.
  const float k = (1.0f - (300.0f - engine_.Radius()) * 0.002f) * engine_.Zoom() * 0.6f;
  const GLfloat black[4] = {0, 0, 0, 1};
  const GLfloat strength[4] = {k, k, k, 1};
  // The fourth component 0 makes these directions rather than places: light falls from the
  // viewer's side, once from the left and once from the right.
  const GLfloat left[4] = {-500, 0, 1000, 0};
  const GLfloat right[4] = {500, 0, 1000, 0};
  for (GLenum light : {GL_LIGHT0, GL_LIGHT1}) {
    glLightfv(light, GL_AMBIENT, black);
    glLightfv(light, GL_DIFFUSE, strength);
    glLightfv(light, GL_SPECULAR, strength);
    glLightfv(light, GL_POSITION, light == GL_LIGHT0 ? left : right);
    glEnable(light);
  }
  const GLfloat ambient[4] = {0.5f, 0.5f, 0.5f, 1};
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
  // Loaded after the lights, because GL transforms their positions by the matrix current at that
  // time; loaded earlier, they would turn with the model.
  SetCamera();
  DrawObjects();
  DrawOverlay();
}

void SurfaceRenderer::DrawPicking() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (gfx == nullptr || bitmap_ == 0 || !gfx->DrawToBitmap(bitmap_)) return;
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_LIGHTING);
  // Lighting, dithering, blending and smooth shading would each alter the written colour, and an
  // altered colour decodes to another index.
  glDisable(GL_DITHER);
  glShadeModel(GL_FLAT);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_POLYGON_OFFSET_FILL);
  SetCamera();
  SetClipPlane();
  // Wide lines and large points give a tap some margin around thin objects.
  glLineWidth(10.0f);
  glPointSize(10.0f);
  const SurfaceModel& model = engine_.Model();
  for (int i = 0; i < model.Count(); ++i) {
    const SurfaceObject& o = model.objects[static_cast<size_t>(i)];
    // Skipped objects still use up their index, so the colours keep matching positions in the
    // model.
    if (!o.visible || o.transparent) continue;
    // Ids start at 1 because the black background reads as 0, meaning no object. The id is split
    // into bytes over red, green and blue: index 299 has id 300, written as red 44 and green 1,
    // and 44 + 256 gives 300 again.
    const unsigned id = static_cast<unsigned>(i) + 1;
    glColor4f(static_cast<float>(id & 0xFF) * 0.003921569f, static_cast<float>((id >> 8) & 0xFF) * 0.003921569f,
              static_cast<float>((id >> 16) & 0xFF) * 0.003921569f, 1.0f);
    switch (o.type) {
      case SurfaceObjectType::Points: DrawPolylines(o, GL_POINTS); break;
      case SurfaceObjectType::Polyline:
      case SurfaceObjectType::Wire: DrawPolylines(o, GL_LINE_STRIP); break;
      case SurfaceObjectType::Surface:
      case SurfaceObjectType::Solid: DrawGroups(o, false); break;
    }
  }
  glLineWidth(1.0f);
  glPointSize(1.0f);
  glDisable(GL_CLIP_PLANE0);
  gfx->DrawToScreen();
  glClearColor(0.8f, 0.8f, 0.8f, 1.0f);
  glEnable(GL_LIGHTING);
  glEnable(GL_DITHER);
  glShadeModel(GL_SMOOTH);
  // Reached only after a full pass into the bitmap; the early return above leaves the flag as it
  // was.
  engine_.SetPickingValid(true);
}

// The renderer is built, and thereby attached to the engine, at the first call.
SurfaceRenderer& GetSurfaceRenderer() {
  static SurfaceRenderer renderer(GetSurfaceEngine());
  return renderer;
}
