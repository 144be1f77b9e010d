#pragma once
// The geometry of the camera views: the size at which a picture is drawn inside an image control
// and the preview window a video control hands the camera, by scaling mode (0 natural size
// centred, 1 fit keeping the aspect ratio, 2 fill keeping the aspect ratio, 3 stretch).

namespace CameraViews {

enum ScalingMode : int { kNaturalSize = 0, kFit = 1, kFill = 2, kStretch = 3 };

struct ShownSize {
  unsigned width = 0;
  unsigned height = 0;
};

// The picture's size drawn in a control of cw x ch, truncated to whole pixels; an unknown mode
// or an empty picture keeps the picture's size.
ShownSize LayoutPictureSize(unsigned width, unsigned height, float cw, float ch, int mode);

struct PreviewWindow {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PreviewWindow& o) const {
    return x == o.x && y == o.y && width == o.width && height == o.height;
  }
};

// The window for a control at absolute x1, y1 .. x2, y2 and frames of fw x fh: whole pixels, x
// and y at least 0, at most 800 x 480; an unknown mode gives 1 x 1 at 1, 1. Fit and fill divide by
// the frame's sides, so they need both positive: a camera's frames always have a size (it starts at
// 1024 x 768 and every mode sets one), and without a camera there is no window to compute.
PreviewWindow ComputePreviewWindow(float x1, float y1, float x2, float y2, int fw, int fh, int mode);

}  // namespace CameraViews
