#pragma once
// Where a line shape's name goes: nowhere, centred on the visible parts of the line, or centred
// above it. Three stateless strategies, each once per library, made by the first Cartavel_Init.

#include "Cartavel/ValueTypes.h"

#include <cstddef>

namespace Cartavel {

// What a layout reads of a line: its vertices on the screen, its screen bounding rectangle, the
// size of its name text and the viewport it is drawn in.
class INameLayoutLine {
 public:
  virtual std::size_t GetLayoutVertexCount() = 0;
  // The vertex's position through its layer's inner coordinate system.
  virtual PointF GetLayoutVertexScreenPosition(std::size_t index) = 0;
  virtual TMarshalRect<float> GetLayoutScreenBoundRect() = 0;
  // Width and height of the name text.
  virtual PointF MeasureLayoutLabel() = 0;
  virtual TMarshalRect<float> GetLayoutViewport() = 0;

 protected:
  ~INameLayoutLine() = default;
};

class CompositeNameLayoutBase {
 public:
  virtual ~CompositeNameLayoutBase() = default;
  // The top-left corner of the name text on the screen; NaN when there is nowhere to put it.
  virtual PointF GetNamePosition(INameLayoutLine& line) const = 0;
};

// Fails every request with "Invalid operation".
class CompositeNameLayoutNone final : public CompositeNameLayoutBase {
 public:
  PointF GetNamePosition(INameLayoutLine& line) const override;
};

// Centred on the mean of the end points of the visible parts of the line's segments.
class CompositeNameLayoutCenter final : public CompositeNameLayoutBase {
 public:
  PointF GetNamePosition(INameLayoutLine& line) const override;
};

// Centred above the line's screen bounding rectangle.
class CompositeNameLayoutTop final : public CompositeNameLayoutBase {
 public:
  PointF GetNamePosition(INameLayoutLine& line) const override;
};

// The library's shared layouts; null while the library is not initialised.
const CompositeNameLayoutBase* GetCompositeNameLayoutNone();
const CompositeNameLayoutBase* GetCompositeNameLayoutCenter();
const CompositeNameLayoutBase* GetCompositeNameLayoutTop();

}  // namespace Cartavel
