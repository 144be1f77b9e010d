#pragma once
// The one object behind the 3D surface module: the current model and the two cursor markers,
// the camera, the cursor, the highlighted and selected objects, the clip mode, the measurement,
// and the coupling to the "Stng/Surface/..." settings. Only the GUI thread uses it.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Surface/SurfaceEnvironment.h"
#include "Surface/SurfaceMeasurement.h"
#include "Surface/SurfaceModel.h"

// Objects in the order they were selected, each at most once; the capacity grows in steps of 100.
struct SurfaceSelection {
  std::vector<int> indices;
  int highlighted = -1;
  int capacity = 100;
  int Count() const { return static_cast<int>(indices.size()); }
};

using SurfaceMatrix = std::array<float, 16>;  // column-major, as OpenGL takes it

class SurfaceEngine {
 public:
  enum ClipMode { ClipOff = 0, ClipLong = 1, ClipCross = 2 };
  enum MarkerType { MarkerArrow = 0, MarkerBlade = 1 };

  // environment and picking are not owned; picking may be null until the drawing side exists.
  explicit SurfaceEngine(ISurfaceEnvironment& environment, ISurfacePicking* picking = nullptr);

  // Model operations.
  int OpenModel(const std::string& path);
  int SaveModel(const std::string& path) const;
  void ClearModel();
  int AddPoints(const double* points, int n);
  void DeleteSelected();
  // Throws std::runtime_error when qhull fails; the model and the selection are then unchanged.
  void MakeConvexHull();
  void HideSelected();
  void RestoreAll();
  void ToggleTransparency();
  void SetCurrentAsDefault();
  bool HasObjects() const { return model_.Count() > 0; }
  bool HasSingleSelection() const { return selection_.Count() == 1; }

  // Selection and picking (x, y in pixels from the view's bottom-left corner).
  // The drawing side's picking bitmap; not owned (null: picking finds nothing).
  void SetPicking(ISurfacePicking* picking) { picking_ = picking; }
  void CreatePickingBuffer(int width, int height, void* view);
  // The frame, drawn by the drawing side (nothing without one).
  void BeginFrame() { if (picking_ != nullptr) picking_->BeginFrame(); }
  void DrawPicking() { if (picking_ != nullptr) picking_->DrawPicking(); }
  void Draw() { if (picking_ != nullptr) picking_->Draw(); }
  void EndFrame() { if (picking_ != nullptr) picking_->EndFrame(); }
  void PickAt(int x, int y);
  void TogglePicked();
  void ClearHighlight() { selection_.highlighted = -1; }
  // A pick while the picking bitmap is out of date (a tap right after a change, before the next
  // frame) changes nothing. The drawing side marks it valid once it has drawn it anew.
  void InvalidatePicking() { pickingValid_ = false; }
  void SetPickingValid(bool valid);
  bool IsPickingValid() const { return pickingValid_; }

  // Cursor: p holds earth-centred X, Y, Z and a heading in degrees counter-clockwise from east.
  void SetCursorPosition(const double* p);
  void SetCursorFromVelocity(const double* p, const double* v);
  void HideCursor() { cursorValid_ = false; }
  bool IsCursorValid() const { return cursorValid_; }
  const std::array<double, 3>& CursorLocal() const { return cursorLocal_; }
  double Heading() const { return heading_; }

  // Camera; gesture positions are fractions of the view's width and height.
  void FitView(bool includeCursor);
  bool ViewFromCursor();
  void FitFromCursor();
  void SetTopView();
  void SetPerspectiveView();
  void BeginDrag(float x, float y);
  void DragRotate(float x, float y);
  void DragPan(float x, float y);
  void DragZoom(float x, float y);
  void SetClipMode(int mode);
  int GetClipMode() const { return clipMode_; }
  bool IsCursorLocked() const { return cursorLock_; }
  void SetCursorLock(bool locked) { cursorLock_ = locked; }
  SurfaceMatrix ProjectionMatrix() const;
  SurfaceMatrix ModelViewMatrix() const;
  const SurfaceMatrix& Rotation() const { return rotation_; }
  float Zoom() const { return zoom_; }
  // The radius of the model's bounds when the view was last fitted; the lights' strength uses it.
  float Radius() const { return radius_; }
  float PanX() const { return panX_; }
  float PanY() const { return panY_; }
  const std::array<float, 3>& Centre() const { return centre_; }
  float Aspect() const { return aspect_; }

  // Settings.
  bool ApplySurfaceSettings();
  void RestoreSurfaceSettings();
  void SetSurfaceName(const std::wstring& name, bool writeSetting);
  std::wstring GetSurfaceName() const { return name_; }
  void SetSurfaceModelModified(bool modified);
  bool IsSurfaceModelModified();
  std::wstring GetAutosavePath();
  void AutosaveSurfaceModel();
  // Loads prefix + "arrow.yq3d", then (only when that worked) prefix + "blade.yq3d".
  int LoadCursorModels(const std::string& prefix);
  bool IsSimulatedGps() const { return simulatedGps_; }
  bool IsContinuousMeasurement() const { return continuousMeasurement_; }
  double BladeWidth() const { return bladeWidth_; }
  double BladeHeight() const { return bladeHeight_; }
  int GetMarkerType() const { return markerType_; }

  SurfaceModel& Model() { return model_; }
  const SurfaceModel& Model() const { return model_; }
  const SurfaceModel& ArrowModel() const { return arrow_; }
  const SurfaceModel& BladeModel() const { return blade_; }
  const SurfaceSelection& Selection() const { return selection_; }
  SurfaceMeasurement& Measurement() { return measurement_; }
  // The measurement of the single selected object (else the model's default) from the cursor.
  void SetMeasurementMode(int mode);
  void UpdateMeasurement();
  // Per frame: with continuous measurement on, a view without a measurement measures the
  // vertical offset to the model's default object, so the value shows without a button press.
  void UpdateContinuousMeasurement();
  // The volume texts of the selected objects: kind 1 the difference of two, any other their sum.
  bool GetVolumeText(int kind, std::string& caption, std::string& value) const {
    return ::GetVolumeText(model_, selection_.indices, kind, caption, value);
  }
  ISurfaceEnvironment& Environment() { return environment_; }

 private:
  void ApplyRotation(const std::array<float, 3>& axis, float angle);
  // Where the camera stands; a view operation that moves it puts the picking bitmap out of date.
  struct Camera {
    std::array<float, 3> centre;
    float panX, panY, zoom;
    SurfaceMatrix rotation;
    bool operator==(const Camera& o) const {
      return centre == o.centre && panX == o.panX && panY == o.panY && zoom == o.zoom && rotation == o.rotation;
    }
  };
  Camera CurrentCamera() const { return {centre_, panX_, panY_, zoom_, rotation_}; }
  bool PlaceCameraAtCursor();
  void ResetSelection();
  std::optional<SurfaceVec3> CursorForMeasurement() const;

  ISurfaceEnvironment& environment_;
  ISurfacePicking* picking_;
  std::array<float, 3> centre_{};
  float panX_ = 0.0f, panY_ = 0.0f, zoom_ = 0.0f, baseScale_ = 0.0f, radius_ = 0.0f;
  SurfaceModel model_;
  bool cursorValid_ = false;
  int markerType_ = MarkerArrow;
  int clipMode_ = ClipOff;
  SurfaceModel arrow_, blade_;
  double bladeHeight_ = 1.0, bladeWidth_ = 3.0;
  std::array<double, 3> cursorLocal_{}, cursorEcef_{};
  double heading_ = 0.0;
  SurfaceMeasurement measurement_;
  bool simulatedGps_ = true;
  bool continuousMeasurement_ = false;
  bool cursorLock_ = false;
  float dragX_ = 0.0f, dragY_ = 0.0f;
  SurfaceMatrix rotation_{}, dragRotation_{};
  float dragZoom_ = 0.0f, dragPanX_ = 0.0f, dragPanY_ = 0.0f;
  float aspect_ = 1.0f;
  bool pickingValid_ = false;
  SurfaceSelection selection_;
  std::wstring name_;
};

// The program-wide engine over the program's settings and data folder.
SurfaceEngine& GetSurfaceEngine();
