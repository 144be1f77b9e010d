#pragma once
// A push button whose face can take a plain colour over the theme's background (the
// calculator's displays mark the value being typed and the finished values this way). The
// colour is not drawn while the button is greyed out, so the disabled look stays readable; on a
// coloured face the caption is dark.

#include <array>
#include <cstdint>
#include <optional>

#include "Controls/Buttons/CKP4ButtonControl.h"

class CKP4ColouredButtonControl : public CKP4ButtonControl {
 public:
  using Colour = std::array<std::uint8_t, 4>;  // red, green, blue, opacity

  using CKP4ButtonControl::CKP4ButtonControl;

  void SetFaceColour(const Colour& colour);
  void ClearFaceColour();
  const std::optional<Colour>& GetFaceColour() const { return colour_; }

  bool DoDraw() override;
  // The style's text colours, or dark text while a face colour is shown.
  void OnStateChanged(const int& state) override;

 private:
  std::optional<Colour> colour_;
};
