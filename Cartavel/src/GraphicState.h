#pragma once
// The drawing state of a batch and the key that orders batches in a frame.

#include "Cartavel/IRender.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>

namespace Cartavel {

class CartavelObjectBase;

// 0xAARRGGBB, the back end's colour word.
std::uint32_t PackArgb(const RgbaColour& colour);

struct GraphicState {
  RgbaColour colour{0, 0, 0, 0};
  std::int32_t pointSize = 1;
  bool useViewMatrix = false;
  std::int32_t lineWidth = 1;
  std::int32_t font = 0;
  IImageHandle* image = nullptr;  // not owned

  // A handle that holds no picture counts as no picture at all.
  IImageHandle* NormalisedImage() const;
  // Every field is sent every time: the back end's state is never assumed.
  void Apply(const CartavelObjectBase& owner) const;
  void ApplyText(IRender& render) const;

  bool operator==(const GraphicState& other) const;
  bool operator!=(const GraphicState& other) const { return !(*this == other); }
};

struct GraphicStateHash {
  std::size_t operator()(const GraphicState& state) const;
};

struct PrimitiveKey {
  std::int32_t stage;
  std::int32_t order;
  std::int32_t subOrder;
  bool operator<(const PrimitiveKey& o) const {
    return std::tie(stage, order, subOrder) < std::tie(o.stage, o.order, o.subOrder);
  }
  bool operator==(const PrimitiveKey& o) const { return !(*this < o) && !(o < *this); }
};

// The stage drawn even while buffered rendering is switched off.
constexpr std::int32_t kOverlayStage = 7;

struct BatchKey {
  GraphicState state;
  PrimitiveKey key;
};

}  // namespace Cartavel
