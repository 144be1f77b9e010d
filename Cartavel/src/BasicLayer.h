#pragma once
// What the frame asks of everything it draws in layers: the vector layers and the background.

#include "LabelPlacement.h"

namespace Cartavel {

class IBasicLayer {
 public:
  virtual bool IsVisible() = 0;
  virtual void DrawBasicPresentation(PlacedLabels& placed) = 0;
  virtual void DrawAdditionalPresentation(PlacedLabels& placed) = 0;

 protected:
  ~IBasicLayer() = default;
};

}  // namespace Cartavel
