#pragma once
// Drawing the previews through the kit's graphics wrapper: the white box, the red crossed box of
// an unusable preview, the whole task in grey, polylines, the compass arrow and the grey cover
// outside the box that hides what was drawn beyond it.
#include "Guidance/Hydro/Task.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/PreviewMapping.h"

class CGfxWrap;

namespace HydroTaskEditing {

struct Colour {
  unsigned char r, g, b;
};
inline constexpr Colour kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0},
    kTaskGrey{190, 190, 190}, kCoverGrey{215, 215, 215};

enum class PointMarker { kSquare, kDisc };

class PreviewDrawing {
 public:
  // Null without a graphics wrapper; then every call does nothing.
  explicit PreviewDrawing(const PreviewMapping& mapping);
  void FillBox(Colour colour) const;
  void CrossedBox() const;
  // Every curve, every snake pass with its joins and every special point.
  void Task(const HydroGuidance::Task& task, PointMarker marker, float markerSize) const;
  // Points first..last (inclusive) joined.
  void Polyline(const std::vector<Yt::YVector3f>& points, std::size_t first, std::size_t last, Colour colour,
                float width) const;
  void Line(float x1, float y1, float x2, float y2, Colour colour, float width) const;
  void CompassArrow(float x, float y) const;
  // Everything of an 800 x 480 screen outside the box.
  void CoverOutside() const;

 private:
  const PreviewMapping& mapping_;
  CGfxWrap* gfx_;
};

}  // namespace HydroTaskEditing
