#pragma once
// What the frame asks of everything it draws in layers: the vector layers and the background.

#include "LabelPlacement.h"

namespace Cartavel {

// The vector layer answers IsVisible for ILayer too, whose answer is a bool; a drawable layer
// draws nothing in a pass it does not override.
class IBasicLayer {
 public:
  virtual ~IBasicLayer() = default;
  virtual bool IsVisible() = 0;
  virtual void DrawBasicPresentation(PlacedLabels&) {}
  virtual void DrawAdditionalPresentation(PlacedLabels&) {}
};

}  // namespace Cartavel
