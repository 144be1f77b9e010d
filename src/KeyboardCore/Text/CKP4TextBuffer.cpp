#include "KeyboardCore/Text/CKP4TextBuffer.h"

#include <algorithm>

namespace KP4Keyboard {

const wchar_t* const kInputMustBeCorrected = L"Input data must be corrected";

void CKP4TextBuffer::Reset(int width) {
  fragments_.clear();
  current = 0;
  cursor = 0;
  columnWidth = width;
  valid = true;
  message = kInputMustBeCorrected;
}

void CKP4TextBuffer::RemoveFirst() {
  if (!fragments_.empty()) fragments_.pop_front();
}

void CKP4TextBuffer::RemoveLast() {
  if (!fragments_.empty()) fragments_.pop_back();
}

void CKP4TextBuffer::Resize(std::size_t count, const CKP4TextFragment& filler) { fragments_.resize(count, filler); }

CKP4TextFragment* CKP4TextBuffer::Current() {
  if (current < 0 || std::size_t(current) >= fragments_.size()) return nullptr;
  return &fragments_[std::size_t(current)];
}

const CKP4TextFragment* CKP4TextBuffer::Current() const {
  return const_cast<CKP4TextBuffer*>(this)->Current();
}

std::wstring CKP4TextBuffer::Join(std::size_t first, std::size_t last) const {
  std::wstring text;
  last = std::min(last, fragments_.size());
  for (std::size_t i = first; i < last; ++i) text += fragments_[i].text;
  return text;
}

}  // namespace KP4Keyboard
