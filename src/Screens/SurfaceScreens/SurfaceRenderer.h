#pragma once
// Draws the surface engine's model, measurement line and cursor marker with OpenGL ES 1.1, and
// keeps the picking bitmap: every visible, opaque object drawn once more off screen in a colour
// that encodes its index, read back one pixel per tap. GUI thread only; a GL context must be
// current for every drawing call.
#include "Surface/SurfaceEngine.h"

// The cursor marker a frame draws and its scale: the blade at the blade's size once zoomed in
// beyond 1.5 with the blade chosen, otherwise the arrow at a constant size on the screen.
struct SurfaceMarkerChoice {
  const SurfaceModel* model = nullptr;
  float scale[3] = {1.0f, 1.0f, 1.0f};
  bool blade = false;
};
SurfaceMarkerChoice ChooseSurfaceMarker(const SurfaceEngine& engine);

// The clip plane (A, B, 0, D) of the engine's clip mode, worked out in single precision: a vertical
// plane through the cursor. False when no plane is drawn (mode off, or no position).
bool SurfaceClipPlane(const SurfaceEngine& engine, float plane[4]);

class SurfaceRenderer : public ISurfacePicking {
 public:
  // Attaches itself to the engine as its picking side; detaches when destroyed.
  explicit SurfaceRenderer(SurfaceEngine& engine);
  ~SurfaceRenderer() override;
  SurfaceRenderer(const SurfaceRenderer&) = delete;
  SurfaceRenderer& operator=(const SurfaceRenderer&) = delete;

  // ISurfacePicking: the bitmap of the graphics wrapper (a new one replaces the old).
  void CreateBitmap(int width, int height, void* view) override;
  bool ReadPixel(int x, int y, unsigned char rgba[4]) override;

  // Grey clear colour, depth test and polygon offset on; EndFrame turns both off again.
  void BeginFrame() override;
  void EndFrame() override;
  // Lights, camera, the objects by type and state, then the unclipped overlay.
  void Draw() override;
  // Renders the picking bitmap; the engine's picking stays invalid when the bitmap cannot be bound.
  void DrawPicking() override;

  int GetBitmap() const { return bitmap_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  void SetCamera();
  void SetClipPlane();
  void DrawObjects();
  void DrawOverlay();

  SurfaceEngine& engine_;
  int bitmap_ = 0;
  int width_ = 0, height_ = 0;
};

// The program-wide renderer of GetSurfaceEngine().
SurfaceRenderer& GetSurfaceRenderer();
