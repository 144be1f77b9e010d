#pragma once
// The text being edited on the keyboard: fragments in order, the fragment holding the cursor and
// the cursor's character position in it, whether the text is acceptable and why not, and the
// value format that converters and validations read. A plain copyable value.

#include <cstddef>
#include <deque>
#include <string>

#include "KeyboardCore/Text/CKP4TextFragment.h"

namespace KP4Keyboard {

extern const wchar_t* const kInputMustBeCorrected;  // "Input data must be corrected"

class CKP4TextBuffer {
 public:
  using Fragments = std::deque<CKP4TextFragment>;

  // All fragments removed, cursor at 0 of fragment 0, valid, the default message and the given
  // column width; the format text is kept (callers set it next).
  void Reset(int columnWidth);

  void Append(const CKP4TextFragment& fragment) { fragments_.push_back(fragment); }
  void RemoveFirst();
  void RemoveLast();
  void Clear() { fragments_.clear(); }
  void Resize(std::size_t count, const CKP4TextFragment& filler = CKP4TextFragment());

  std::size_t Count() const { return fragments_.size(); }
  bool Empty() const { return fragments_.empty(); }
  // Checked: an index outside the buffer throws std::out_of_range.
  CKP4TextFragment& At(std::size_t index) { return fragments_.at(index); }
  const CKP4TextFragment& At(std::size_t index) const { return fragments_.at(index); }
  const Fragments& GetFragments() const { return fragments_; }
  // The fragment holding the cursor, null when the index is outside the buffer.
  CKP4TextFragment* Current();
  const CKP4TextFragment* Current() const;

  // The texts of fragments [first, last) joined in order; last is clamped to the count.
  std::wstring Join(std::size_t first, std::size_t last) const;
  std::wstring JoinAll() const { return Join(0, fragments_.size()); }

  int current = 0;
  int cursor = 0;
  int columnWidth = 18;
  bool valid = true;
  std::wstring message = kInputMustBeCorrected;
  std::wstring format;

 private:
  Fragments fragments_;
};

}  // namespace KP4Keyboard
