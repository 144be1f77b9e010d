#pragma once
// The texts a record gave a point (its name, height and code), held in one block of their own, and
// the sizes a frame measured them at, held only by points a frame laid out.

#include "Cartavel/ValueTypes.h"
#include "CachedValue.h"
#include "CartavelObjectBase.h"

#include <cstdint>
#include <memory>

namespace Cartavel {

// Each text ends with a null in one block; empty texts alone keep no block. A large map's points
// are mostly never labelled: a string object apiece, with a heap block of its own for every name
// longer than three characters, was a good part of what such a point cost.
class PointTexts {
 public:
  static constexpr int kSlots = 3;

  // Slots [0, count) replaced at once; a null text counts as empty. Throws (bad_alloc) before
  // anything is replaced.
  void Assign(const wchar_t* const* texts, int count);
  // One slot replaced, the others kept.
  void AssignOne(int slot, const wchar_t* text);
  // Unset until a record gave the text: an unset text has no rectangle; an empty one has.
  bool IsSet(int slot) const { return (set_ & (1u << slot)) != 0; }
  // "" for an unset or empty text; valid until the next assignment.
  const wchar_t* Get(int slot) const;

 private:
  std::unique_ptr<wchar_t[]> chars_;
  std::uint8_t set_ = 0;
};

// A text's size as the host measures it: its font is read once, on the first measure, and the
// text measured once; a measure that fails is tried again on the next read.
struct TextMeasure {
  // The owner's core reaches the host's renderer.
  template <class FontSource>
  PointF Get(const CartavelObjectBase& owner, const wchar_t* text, FontSource&& font) {
    if (!measured) {
      if (!fontRead) {
        fontValue = font();
        fontRead = true;
      }
      size = MeasureOnce(owner, text, fontValue);
      measured = true;
    }
    return size;
  }
  static PointF MeasureOnce(const CartavelObjectBase& owner, const wchar_t* text, int font);

  PointF size{0.0f, 0.0f};
  int fontValue = 0;
  bool fontRead = false;
  bool measured = false;
};

// What a point's labels need once a frame lays them out: each text's measure and the rectangles
// one layout computes and its drawing reads again.
struct PointLabelCache {
  enum Text : int { Name, Height, Code, Symbol, kTexts };
  enum Rect : int { NameRect, LabelsRect, SymbolRect, RawDataIconRect, MediaIconRect, HeightRect, CodeRect, kRects };

  TextMeasure texts[kTexts];
  CachedCell<TMarshalRect<float>> rects[kRects];
};

}  // namespace Cartavel
