#pragma once
// What the map control writes over each frame and where: the coordinate, scale and name texts of
// the builder for the kind of coordinate the map shows, and the places of the texts and of the
// controller's mode image along the control's edges.

#include "Cartavel/ValueTypes.h"
#include "MapControl/Control/CoordStringBuilders.h"

#include <map>
#include <memory>
#include <string>

namespace MapControl {

// Builders by coordinate kind: 1 WGS-84, 2 local map coordinates.
using CoordTextBuilders = std::map<int, std::shared_ptr<BaseCoordStringBuilder>>;

// Null for a kind without a builder.
BaseCoordStringBuilder* FindCoordTextBuilder(const CoordTextBuilders& builders, int kind);

struct OverlayTexts {
  std::wstring coord;
  std::wstring scale;
  std::wstring name;
};

// The three texts for the shown kind. A kind without a builder (no map yet, or a kind this
// program does not know) gives three empty texts, so the frame is still drawn.
OverlayTexts MakeOverlayTexts(const CoordTextBuilders& builders, int kind, const std::wstring& caption);

struct OverlayExtent {
  float width;
  float height;
};

struct OverlayPosition {
  float x;
  float y;
};

struct OverlayLayout {
  OverlayPosition coord;      // bottom left
  OverlayPosition scale;      // bottom right
  OverlayPosition name;       // top left
  OverlayPosition modeImage;  // top right
};

// Pixels between the overlay and the control's left and right, and its top and bottom edges.
constexpr float kOverlaySideMargin = 80.0f;
constexpr float kOverlayEdgeMargin = 1.0f;

// Places each item by its measured extent inside a control of the given size, on whole pixels.
OverlayLayout PlaceOverlay(OverlayExtent control, OverlayExtent coord, OverlayExtent scale, OverlayExtent name,
                           OverlayExtent modeImage);

// The lines the viewer measures for the scale text: across the middle of the control from edge
// to edge, horizontally and vertically; (left, top) is the control's absolute position.
struct ScaleBaseLines {
  Cartavel::TMarshalRect<float> horizontal;
  Cartavel::TMarshalRect<float> vertical;
};
ScaleBaseLines MakeScaleBaseLines(float left, float top, float width, float height);

}  // namespace MapControl
