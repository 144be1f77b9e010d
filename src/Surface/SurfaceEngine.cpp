/*
 * Keeps one model together with its camera, cursor, selection, measurement and settings, and turns
 * user actions into changes of that state. View operations only set centre, pan, zoom and
 * rotation; ModelViewMatrix builds the matrix from them when a frame asks for it. The drag methods
 * work from the snapshot BeginDrag takes, so it has to run first. Selected objects are held as
 * indices into the model, so operations that add or remove objects also drop the selection.
 * Picking answers only while pickingValid_ is set: changes to the picture clear it, and the
 * drawing side sets it again through SetPickingValid.
 */
#include "Surface/SurfaceEngine.h"

#include <cmath>
#include <cwchar>
#include <new>

#include "Surface/SurfaceProgramEnvironment.h"
#include "Utils/Text/TextConversion.h"

namespace {

const char kWidthId[] = "Stng/Surface/BladeSettings/Width";
const char kHeightId[] = "Stng/Surface/BladeSettings/Height";
const char kMarkerId[] = "Stng/Surface/MarkerType";
const char kMeasurementId[] = "Stng/Surface/Measurement";
const char kNameId[] = "Stng/Surface/SurfaceName";
const char kSimulatedId[] = "Stng/Surface/SimulatedGPS";
const char kModifiedId[] = "Stng/Surface/IsModelModified";

SurfaceMatrix Identity() {
  SurfaceMatrix m{};
  m[0] = m[5] = m[10] = m[15] = 1.0f;
  return m;
}

// rows[r][c]: row r applies to the model's east, north and up.
SurfaceMatrix FromRows(const float rows[3][3]) {
  SurfaceMatrix m = Identity();
  // The column-major slot is c * 4 + r, so rows[0][2], the share of up in the view's x, lands in
  // m[8]. Slots 12 to 14 keep the identity's zeros: no translation.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) m[c * 4 + r] = rows[r][c];
  return m;
}

// Returns a * b for column vectors, so b acts on a point first and a second. Swapping the
// arguments changes the result.
SurfaceMatrix Multiply(const SurfaceMatrix& a, const SurfaceMatrix& b) {
  SurfaceMatrix out{};
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      float s = 0.0f;
      for (int k = 0; k < 4; ++k) s += a[k * 4 + r] * b[c * 4 + k];
      out[c * 4 + r] = s;
    }
  return out;
}

// A real number filling the whole text; anything else is NaN, which fails every range check.
double ParseReal(const std::wstring& text) {
  // wcstod reads nothing from an empty text and stops at its terminator, so the test below would
  // accept it as 0. Trailing characters, as in "3 m", do fail that test.
  if (text.empty()) return std::nan("");
  wchar_t* end = nullptr;
  const double v = std::wcstod(text.c_str(), &end);
  return end != nullptr && *end == L'\0' ? v : std::nan("");
}

std::wstring RealText(double v) {
  wchar_t buf[64];
  // Fifteen digits give back a typed decimal unchanged: 3.0 becomes "3" and 0.1 stays "0.1",
  // without the binary tail that 17 digits would show.
  std::swprintf(buf, sizeof buf / sizeof buf[0], L"%.15g", v);
  return buf;
}

}  // namespace

SurfaceEngine::SurfaceEngine(ISurfaceEnvironment& environment, ISurfacePicking* picking)
    : environment_(environment), picking_(picking), rotation_(Identity()), dragRotation_(Identity()) {
  selection_.indices.reserve(static_cast<size_t>(selection_.capacity));
}

void SurfaceEngine::ResetSelection() {
  selection_.highlighted = -1;
  selection_.indices.clear();
  pickingValid_ = false;
}

// The old model is gone even when loading fails: Load leaves an empty model then, and rc tells the
// caller. FitView comes after the load because it needs the new bounds.
int SurfaceEngine::OpenModel(const std::string& path) {
  model_.Clear();
  const int rc = model_.Load(path);
  SetPerspectiveView();
  ResetSelection();
  measurement_.ClearMeasurement();
  FitView(false);
  return rc;
}

int SurfaceEngine::SaveModel(const std::string& path) const { return model_.Save(path); }

void SurfaceEngine::ClearModel() {
  model_.Clear();
  pickingValid_ = false;
}

int SurfaceEngine::AddPoints(const double* points, int n) {
  // Taken before the points go in, since afterwards the first object could not be told from a
  // later one. Only the first one sets up the camera; later ones leave the user's view alone.
  const bool wasEmpty = model_.Count() == 0;
  const int rc = model_.AddPoints(points, n);
  ResetSelection();
  // The new object is appended, so the measured object's index still names it: only the
  // measurement stops. Opening a model or deleting objects also forgets the object, whose index
  // would then name another one.
  measurement_.mode = 0;
  if (wasEmpty && model_.Count() > 0) {
    SetPerspectiveView();
    FitView(false);
  }
  return rc;
}

void SurfaceEngine::DeleteSelected() {
  // The selection supplies the indices, so the removal has to come before the reset.
  model_.RemoveObjects(selection_.indices.data(), selection_.Count());
  ResetSelection();
  measurement_.ClearMeasurement();
}

void SurfaceEngine::MakeConvexHull() {
  // All objects when nothing is selected.
  model_.MakeConvexHull(selection_.indices.data(), selection_.Count());
  // Not reached when the hull throws, which is how the selection survives a failure.
  ResetSelection();
}

void SurfaceEngine::HideSelected() {
  for (int i : selection_.indices)
    if (i >= 0 && i < model_.Count()) model_.objects[static_cast<size_t>(i)].visible = false;
  ResetSelection();
}

// Undoes HideSelected and ToggleTransparency for every object, selected or not, and keeps the
// selection.
void SurfaceEngine::RestoreAll() {
  for (SurfaceObject& o : model_.objects) {
    o.visible = true;
    o.transparent = false;
  }
  pickingValid_ = false;
}

// Flips each selected object by itself, so a mixed selection stays mixed with the roles swapped.
// The selection is kept, so a second call undoes the first.
void SurfaceEngine::ToggleTransparency() {
  for (int i : selection_.indices)
    if (i >= 0 && i < model_.Count()) model_.objects[static_cast<size_t>(i)].transparent ^= true;
  pickingValid_ = false;
}

void SurfaceEngine::SetCurrentAsDefault() {
  if (HasSingleSelection()) model_.defaultObject = selection_.indices[0];
}

void SurfaceEngine::CreatePickingBuffer(int width, int height, void* view) {
  pickingValid_ = false;
  if (picking_ != nullptr) picking_->CreateBitmap(width, height, view);
  // A view of height 0 keeps the previous aspect instead of dividing by zero; FitView and
  // ProjectionMatrix both depend on it.
  if (height > 0) aspect_ = static_cast<float>(width) / static_cast<float>(height);
}

void SurfaceEngine::SetPickingValid(bool valid) { pickingValid_ = valid; }

void SurfaceEngine::PickAt(int x, int y) {
  // A bitmap out of date would name whatever stood there before the last change.
  if (!pickingValid_) return;
  unsigned char rgba[4] = {0, 0, 0, 0};
  if (picking_ == nullptr || !picking_->ReadPixel(x, y, rgba)) {
    selection_.highlighted = -1;
    return;
  }
  // The colour holds index + 1, lowest byte in red, so black gives -1, nothing hit. Red 44, green
  // 1, blue 0 is 44 + 256 - 1 = object 299.
  selection_.highlighted = rgba[0] + rgba[1] * 256 + rgba[2] * 65536 - 1;
}

// Adds the highlighted object, or takes it out if it is already selected; the others keep their
// order. With nothing highlighted the whole selection is emptied.
void SurfaceEngine::TogglePicked() {
  auto& ix = selection_.indices;
  const int h = selection_.highlighted;
  if (h < 0) {
    ix.clear();
    return;
  }
  for (auto it = ix.begin(); it != ix.end(); ++it)
    if (*it == h) {
      ix.erase(it);
      return;
    }
  try {
    if (selection_.Count() >= selection_.capacity) {
      // Reserving comes before raising capacity, so a failed allocation leaves the number true.
      // The 101st object takes it from 100 to 200.
      ix.reserve(static_cast<size_t>(selection_.capacity) + 100);
      selection_.capacity += 100;
    }
    ix.push_back(h);
  } catch (const std::bad_alloc&) {
    ix.clear();
  }
}

void SurfaceEngine::SetCursorPosition(const double* p) {
  for (int a = 0; a < 3; ++a) cursorEcef_[static_cast<size_t>(a)] = p[a];
  heading_ = p[3];
  if (model_.frame.valid) {
    ToLocal(model_.frame, p, cursorLocal_.data());
  } else {
    // Without a frame the model's own coordinates are taken as earth-centred.
    cursorLocal_ = cursorEcef_;
  }
  cursorValid_ = true;
}

void SurfaceEngine::SetCursorFromVelocity(const double* p, const double* v) {
  double q[4] = {p[0], p[1], p[2], 0.0};
  if (model_.frame.valid) {
    const auto& east = model_.frame.east;
    const auto& north = model_.frame.north;
    // Projects the velocity on the frame's east and north, which drops its vertical part. East 0
    // and north 2 scale to 0 and 1, giving a heading of 90 degrees. Without a frame the heading
    // stays 0.
    double e = east[0] * v[0] + east[1] * v[1] + east[2] * v[2];
    double n = north[0] * v[0] + north[1] * v[1] + north[2] * v[2];
    const double len = std::sqrt(e * e + n * n);
    // Standing still has no direction; atan2 of zeros gives a heading of 0.
    if (len > 0.0) {
      e /= len;
      n /= len;
    }
    q[3] = std::atan2(n, e) * (180.0 / M_PI);
  }
  SetCursorPosition(q);
}

void SurfaceEngine::FitView(bool includeCursor) {
  // These defaults are what remains when the function returns early for an empty model or a radius
  // of 0, which would otherwise end in a division by zero.
  panX_ = panY_ = 0.0f;
  zoom_ = 1.0f;
  centre_ = {0.0f, 0.0f, 0.0f};
  if (model_.Count() == 0) return;
  SurfaceBounds box = model_.bounds;
  if (includeCursor && cursorValid_) {
    const float c[3] = {static_cast<float>(cursorLocal_[0]), static_cast<float>(cursorLocal_[1]),
                        static_cast<float>(cursorLocal_[2])};
    box.Add(c);
  }
  radius_ = static_cast<float>(box.Radius());
  if (radius_ == 0.0f) return;
  // 25 is half the visible height at the eye distance of 100 (100 / 4 from the frustum); half the
  // width is that times the aspect. The smaller one counts: aspect 0.5 gives 12.5, and a radius of
  // 50 then a zoom of 0.25.
  baseScale_ = aspect_ <= 1.0f ? 25.0f * aspect_ : 25.0f;
  // The negated middle of the box, because ModelViewMatrix adds it as a translation: bounds 10 to
  // 30 give -20.
  for (size_t a = 0; a < 3; ++a) centre_[a] = -(box.maximum[a] + box.minimum[a]) / 2.0f;
  pickingValid_ = false;
  zoom_ = baseScale_ / radius_;
}

bool SurfaceEngine::PlaceCameraAtCursor() {
  if (!cursorValid_) return false;
  panX_ = panY_ = 0.0f;
  for (size_t a = 0; a < 3; ++a) centre_[a] = -static_cast<float>(cursorLocal_[a]);
  // Degrees to radians. With the extra 30 degrees the heading points across the view, 0.87 to the
  // right and 0.5 towards the viewer, before the tilt below.
  const float alpha = static_cast<float>(heading_ + 30.0) * 0.017453292f;
  const float rows[3][3] = {{std::cos(alpha), std::sin(alpha), 0.0f}, {0.0f, 0.0f, 1.0f},
                            {std::sin(alpha), -std::cos(alpha), 0.0f}};
  rotation_ = FromRows(rows);
  // ApplyRotation builds on dragRotation_, not rotation_, so the new base must be stored before
  // the tilt of 0.2 radians.
  dragRotation_ = rotation_;
  ApplyRotation({-1.0f, 0.0f, 0.0f}, 0.1f);
  return true;
}

// The picking bitmap goes out of date only when the camera really moves: with the cursor lock on
// the 3D view comes here on every frame, right after drawing the bitmap, and a receiver standing
// still must keep its taps working.
bool SurfaceEngine::ViewFromCursor() {
  // The same cursor yields exactly the same floats, so an exact comparison is enough to detect
  // standing still.
  const Camera before = CurrentCamera();
  if (!PlaceCameraAtCursor()) return false;
  if (!(CurrentCamera() == before)) pickingValid_ = false;
  return true;
}

void SurfaceEngine::FitFromCursor() {
  const Camera before = CurrentCamera();
  if (!PlaceCameraAtCursor()) return;
  // Set before the comparison, so a change of zoom alone also counts as a move. At zoom 6 half the
  // view's height covers about 4.2 model units.
  zoom_ = 6.0f;
  if (!(CurrentCamera() == before)) pickingValid_ = false;
}

// The identity puts east to the right, north upwards and up towards the viewer. Pan, zoom and
// centre stay. The lock must go, or the next frame would turn the view back to the cursor.
void SurfaceEngine::SetTopView() {
  rotation_ = Identity();
  pickingValid_ = false;
  cursorLock_ = false;
}

void SurfaceEngine::SetPerspectiveView() {
  pickingValid_ = false;
  cursorLock_ = false;
  // Looks down on the model at about 30 degrees: the last row's share of up, 0.5, is the sine of
  // that angle.
  static const float rows[3][3] = {{0.745597f, 0.6638f, -0.058776f},
                                   {-0.295683f, 0.408577f, 0.863503f},
                                   {0.597207f, -0.626446f, 0.500908f}};
  rotation_ = FromRows(rows);
}

void SurfaceEngine::ApplyRotation(const std::array<float, 3>& axis, float angle) {
  // The unit quaternion (cos angle, axis sin angle): a rotation by twice the angle.
  const float w = std::cos(angle), s = std::sin(angle);
  const float x = axis[0] * s, y = axis[1] * s, z = axis[2] * s;
  const float rows[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)},
                            {2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)},
                            {2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)}};
  // Starts from the stored base each time, so repeated calls during one drag replace each other
  // and do not add up. Multiplying from the left makes the axis one of the view, not of the model;
  // it must have unit length.
  rotation_ = Multiply(FromRows(rows), dragRotation_);
}

void SurfaceEngine::BeginDrag(float x, float y) {
  dragX_ = x;
  dragY_ = y;
  dragZoom_ = zoom_;
  dragPanX_ = panX_;
  dragPanY_ = panY_;
  dragRotation_ = rotation_;
}

void SurfaceEngine::DragRotate(float x, float y) {
  cursorLock_ = false;
  // y grows downwards in the gesture's coordinates, hence the reversed difference.
  const float dx = x - dragX_, dy = dragY_ - y;
  const float len = std::sqrt(dx * dx + dy * dy);
  // A finger back at its start has no axis: the rotation of the drag start stands.
  if (len == 0.0f) {
    rotation_ = dragRotation_;
    return;
  }
  const std::array<float, 3> axis{{dy / len, -dx / len, 0.0f}};
  // The angle is atan(d / 0.5) for a path of length d: 0.5 of the view gives 45 degrees, which
  // ApplyRotation doubles to 90. fmin keeps rounding from pushing the cosine past 1, where acos is
  // NaN.
  const float cosine = 0.25f / (0.5f * std::sqrt(dx * dx + dy * dy + 0.25f));
  ApplyRotation(axis, std::acos(std::fmin(1.0f, cosine)));
}

void SurfaceEngine::DragPan(float x, float y) {
  // Pans are in eye units, outside the zoom. 50 is the whole visible height at the eye distance of
  // 100, so vertically the model follows the finger at any zoom; 80 is the matching width at an
  // aspect of 1.6.
  panX_ = dragPanX_ + (x - dragX_) * 80.0f;
  panY_ = dragPanY_ - (y - dragY_) * 50.0f;
  cursorLock_ = false;
}

void SurfaceEngine::DragZoom(float, float y) {
  // Moving down by 0.25 of the height halves the zoom, moving up by 0.25 makes it 1.5 times as
  // large.
  zoom_ = std::fabs(dragZoom_ * (1.0f - (y - dragY_) * 2.0f));
  // From a zoom of 0 (no model fitted yet) the pans become NaN; nothing is drawn then, and the next
  // fit sets them again.
  const float r = zoom_ / dragZoom_;
  // Scaling the pans by the same ratio keeps the point in the middle of the view where it is. The
  // cursor lock can stay on, since following the cursor does not touch the zoom.
  panX_ = dragPanX_ * r;
  panY_ = dragPanY_ * r;
}

void SurfaceEngine::SetClipMode(int mode) {
  if (!cursorValid_) return;
  // An unknown mode counts as off.
  clipMode_ = mode == ClipLong || mode == ClipCross ? mode : ClipOff;
  pickingValid_ = false;
}

SurfaceMatrix SurfaceEngine::ProjectionMatrix() const {
  // glFrustum (-aspect, aspect, -1, 1, 4, 5000).
  const float l = -aspect_, r = aspect_, b = -1.0f, t = 1.0f, n = 4.0f, f = 5000.0f;
  SurfaceMatrix m{};
  m[0] = 2 * n / (r - l);
  m[5] = 2 * n / (t - b);
  m[8] = (r + l) / (r - l);
  m[9] = (t + b) / (t - b);
  m[10] = -(f + n) / (f - n);
  // Puts the negated eye depth into w, so the division by w makes distant things smaller.
  m[11] = -1.0f;
  m[14] = -2 * f * n / (f - n);
  return m;
}

SurfaceMatrix SurfaceEngine::ModelViewMatrix() const {
  SurfaceMatrix translateEye = Identity();
  translateEye[12] = panX_;
  translateEye[13] = panY_;
  translateEye[14] = -100.0f;
  SurfaceMatrix scale = Identity();
  scale[0] = scale[5] = scale[10] = zoom_;
  SurfaceMatrix translateCentre = Identity();
  for (size_t a = 0; a < 3; ++a) translateCentre[12 + a] = centre_[a];
  // Read from right to left: the centre moves to the origin, then rotation, zoom, and last the pan
  // and the 100 units away from the eye. Rotation and zoom therefore act about the centre.
  return Multiply(Multiply(Multiply(translateEye, scale), rotation_), translateCentre);
}

bool SurfaceEngine::ApplySurfaceSettings() {
  const double width = ParseReal(environment_.GetText(kWidthId));
  const double height = ParseReal(environment_.GetText(kHeightId));
  const bool blade = environment_.GetText(kMarkerId) == L"Blade";
  const bool continuous = environment_.GetText(kMeasurementId) == L"Continuously";
  const std::wstring name = environment_.GetText(kNameId);
  std::string message;
  // Written as a negated range so that NaN from unreadable text is refused too; width < 1 || width
  // > 10 would let it pass. Both checks run, so one message can name both values.
  if (!(width >= 1.0 && width <= 10.0)) message += "Blade Width is out of range 1..10\n";
  if (!(height >= 0.5 && height <= 5.0)) message += "Blade Height is out of range 0.5..5\n";
  if (!message.empty()) {
    // No member has changed yet, so this puts the last accepted values back into the setting
    // texts.
    RestoreSurfaceSettings();
    environment_.ShowMessage(message);
    return false;
  }
  bladeWidth_ = width;
  bladeHeight_ = height;
  markerType_ = blade ? MarkerBlade : MarkerArrow;
  // The name was just read from its setting, so it is not written back.
  SetSurfaceName(name, false);
  simulatedGps_ = environment_.GetText(kSimulatedId) == L"on";
  continuousMeasurement_ = continuous;
  return true;
}

void SurfaceEngine::RestoreSurfaceSettings() {
  environment_.SetText(kWidthId, RealText(bladeWidth_), true);
  environment_.SetText(kHeightId, RealText(bladeHeight_), true);
  environment_.SetText(kMarkerId, markerType_ == MarkerBlade ? L"Blade" : L"Arrow", true);
  environment_.SetText(kNameId, name_, true);
  environment_.SetText(kSimulatedId, simulatedGps_ ? L"on" : L"off", true);
  environment_.SetText(kMeasurementId, continuousMeasurement_ ? L"Continuously" : L"OnRequest", true);
  // The texts above are only pending until here, so they take effect together.
  environment_.Commit();
}

void SurfaceEngine::SetSurfaceName(const std::wstring& name, bool writeSetting) {
  name_ = name;
  if (writeSetting) environment_.SetText(kNameId, name, false);
}

void SurfaceEngine::SetSurfaceModelModified(bool modified) {
  // The file is written before the flag goes on, because the flag makes RestoreModel choose the
  // autosave file over the named model.
  if (modified) AutosaveSurfaceModel();
  environment_.SetText(kModifiedId, modified ? L"on" : L"off", false);
}

bool SurfaceEngine::IsSurfaceModelModified() { return environment_.GetText(kModifiedId) == L"on"; }

std::wstring SurfaceEngine::GetAutosavePath() { return environment_.DataFolder() + L"/autosaved.yq3d"; }

void SurfaceEngine::AutosaveSurfaceModel() { SaveModel(Util::WideToUtf8(GetAutosavePath())); }

int SurfaceEngine::LoadCursorModels(const std::string& prefix) {
  const int rc = arrow_.Load(prefix + "arrow.yq3d");
  if (rc != SurfaceOk) return rc;
  return blade_.Load(prefix + "blade.yq3d");
}

std::optional<SurfaceVec3> SurfaceEngine::CursorForMeasurement() const {
  if (!cursorValid_) return std::nullopt;
  return SurfaceVec3{cursorLocal_[0], cursorLocal_[1], cursorLocal_[2]};
}

void SurfaceEngine::SetMeasurementMode(int mode) {
  measurement_.SetMeasurementMode(mode, model_, selection_.indices, CursorForMeasurement());
}

void SurfaceEngine::UpdateMeasurement() { measurement_.UpdateMeasurement(model_, CursorForMeasurement()); }

void SurfaceEngine::UpdateContinuousMeasurement() {
  if (!continuousMeasurement_) return;
  // Only the missing parts are filled in: a mode chosen by the user stays. After AddPoints, which
  // clears the mode alone, measuring resumes on the same object.
  if (measurement_.mode == 0) measurement_.mode = 1;
  if (measurement_.object == -1) measurement_.object = model_.defaultObject;
  UpdateMeasurement();
}

SurfaceEngine& GetSurfaceEngine() {
  // Declared before the engine, which keeps a reference to it: statics are destroyed in reverse
  // order, so the environment outlives the engine.
  static SurfaceProgramEnvironment environment;
  static SurfaceEngine engine(environment);
  return engine;
}

namespace {
// The engine is there before the program's entry point runs; its constructor touches nothing
// outside itself, so the order among the other static initialisers does not matter.
[[maybe_unused]] const bool engineBuiltAtStart = (GetSurfaceEngine(), true);
}  // namespace
