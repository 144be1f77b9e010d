#include "PointTexts.h"

#include "BufferedRender.h"
#include "Cartavel/IRender.h"

#include <cwchar>
#include <string>

namespace Cartavel {

namespace {
const wchar_t* OrEmpty(const wchar_t* text) { return text != nullptr ? text : L""; }
}  // namespace

void PointTexts::Assign(const wchar_t* const* texts, int count) {
  const wchar_t* all[kSlots];
  std::size_t lengths[kSlots];
  std::size_t total = 0;
  for (int slot = 0; slot < kSlots; ++slot) {
    all[slot] = slot < count ? OrEmpty(texts[slot]) : Get(slot);
    lengths[slot] = std::wcslen(all[slot]);
    total += lengths[slot];
  }
  std::unique_ptr<wchar_t[]> chars;
  if (total > 0) {
    chars.reset(new wchar_t[total + kSlots]);
    wchar_t* at = chars.get();
    for (int slot = 0; slot < kSlots; ++slot) {
      std::wmemcpy(at, all[slot], lengths[slot]);
      at += lengths[slot];
      *at++ = L'\0';
    }
  }
  chars_ = std::move(chars);
  set_ = static_cast<std::uint8_t>(set_ | ((1u << count) - 1u));
}

void PointTexts::AssignOne(int slot, const wchar_t* text) {
  const wchar_t* texts[kSlots];
  for (int s = 0; s < kSlots; ++s) texts[s] = s == slot ? text : Get(s);
  const std::uint8_t set = set_;
  Assign(texts, kSlots);
  set_ = static_cast<std::uint8_t>(set | (1u << slot));
}

const wchar_t* PointTexts::Get(int slot) const {
  if (!chars_) return L"";
  const wchar_t* at = chars_.get();
  for (int s = 0; s < slot; ++s) at += std::wcslen(at) + 1;
  return at;
}

// The empty text is measured too: the host decides its extent. A text of several lines is as
// wide as its widest line and as high as its lines together, as it is drawn.
PointF TextMeasure::MeasureOnce(const CartavelObjectBase& owner, const wchar_t* text, int font) {
  PointF out{0.0f, 0.0f};
  IRender& render = owner.GetRender();
  if (std::wcschr(text, L'\n') == nullptr)
    render.MeasureText(text, font, &out.x, &out.y);
  else
    MeasureMultilineText(render, std::wstring(text), font, out.x, out.y);
  return out;
}

}  // namespace Cartavel
