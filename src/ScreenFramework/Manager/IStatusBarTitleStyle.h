#pragma once
// The status bar's title look, for a screen that shows its own text there for as long as it is
// current (the on-time screens' clock) and gives the bar back its own look on leaving.

#include "Controls/Base/StyleValues.h"

class IStatusBarTitleStyle {
 public:
  virtual TextStyleValues GetTitleTextStyle() const = 0;
  virtual void SetTitleTextStyle(const TextStyleValues& style) = 0;
  // Back to the look of the style the bar was last given.
  virtual void ReapplyStyle() = 0;

 protected:
  ~IStatusBarTitleStyle() = default;
};
