#pragma once
// The value kinds of style properties and one stored property.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Enumerations/StyleEnumerations.h"

namespace StylesGen {

struct Color {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// The images of a list property: valid as long as the style lives; two null pointers for an
// empty list, so callers can tell "no images" without looking at the size.
struct ImageResourceRange {
  ImageResourceRange() = default;
  ImageResourceRange(const ImageResource_t* begin, const ImageResource_t* end) : first(begin), last(end) {
    if (first > last) throw std::runtime_error("Min can't be greater than max");
  }
  std::size_t size() const { return static_cast<std::size_t>(last - first); }

  const ImageResource_t* first = nullptr;
  const ImageResource_t* last = nullptr;
};

enum class ValueType {
  Bool, Value, Color, Image, Font, VerticalAligment, HorizontalAligment, BGType, RenderMode, ContainerShape,
  TypeOfProgressBar, ImageList
};

// The schema's name of a value type ("eC_Bool", "list of ImageResource_t", ...); false when unknown.
bool ParseValueType(const std::wstring& name, ValueType& type);

struct PropertyValue {
  ValueType type = ValueType::Bool;
  bool set = false;
  bool boolean = false;
  float number = 0;
  Color colour;
  int enumeration = 0;
  std::vector<ImageResource_t> images;
};

}  // namespace StylesGen
