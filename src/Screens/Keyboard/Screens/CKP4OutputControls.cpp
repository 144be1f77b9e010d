#include "Screens/Keyboard/Screens/CKP4OutputControls.h"

#include "Controls/Labels/CKP4LabelControl.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Timers/CGUITimer.h"

#include <algorithm>

namespace KP4Keyboard {
namespace {

constexpr unsigned kRedrawMs = 50;
constexpr int kBlinkMs = 500;
constexpr float kMargin = 6.0f;

}  // namespace

CKP4BaseOutputControl::CKP4BaseOutputControl(CGUICompositeObject* parent, float width, float height,
                                             const StylesGen::IControlTemplates& templates, ObjectHandle_t id)
    : CGUICompositeObject(parent, 0, 0, width, height, id) {
  // The text font is the screens' label font.
  auto* probe = new CKP4LabelControl(this, 0, 0, templates, nullptr, 0);
  font_ = probe->GetStoredTextStyle().GetFont();
  probe->SetInvisible(true);
  SetFocussable(false);
  SetClickThrough(true);
  RestartCursor();
  CGUITimer::Instance().AddAnimationCallback(this, kRedrawMs);
}

void CKP4BaseOutputControl::RestartCursor() { cursorStart_ = CGUITimer::Instance().NowMs(); }

CKP4BaseOutputControl::~CKP4BaseOutputControl() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

void CKP4BaseOutputControl::DoAnimate(const eC_Value&) { InvalidateArea(); }

std::wstring CKP4BaseOutputControl::ShownText(std::size_t index) const {
  if (!buffer_ || index >= buffer_->Count()) return std::wstring();
  const CKP4TextFragment& fragment = buffer_->At(index);
  if (!masked_ || !fragment.editable) return fragment.text;
  std::wstring shown(fragment.text.size(), L'*');
  const int last = buffer_->cursor - 1;
  if (showLastTyped_ && int(index) == buffer_->current && last >= 0 && std::size_t(last) < shown.size())
    shown[std::size_t(last)] = fragment.text[std::size_t(last)];
  return shown;
}

bool CKP4BaseOutputControl::DoDraw() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  CFntWrap* fonts = CFntWrap::GetInstance();
  if (!gfx || !fonts) return false;
  const CGUIRect area = GetAbsRect();
  gfx->SetForegroundColor(255, 255, 255, 255);
  gfx->FilledRect(area.x1, area.y1, area.x2, area.y2);
  if (!buffer_) return true;
  fonts->SetFont(font_);
  const float lineHeight = (area.y2 - area.y1) / float(Lines());
  float x = area.x1 + kMargin;
  int line = 0;
  const bool cursorOn = (CGUITimer::Instance().NowMs() - cursorStart_) % (2 * kBlinkMs) < kBlinkMs;
  for (std::size_t i = 0; i < buffer_->Count(); ++i) {
    const CKP4TextFragment& fragment = buffer_->At(i);
    if (!fragment.flowing) x = std::max(x, area.x1 + kMargin + float(fragment.column * buffer_->columnWidth));
    const std::wstring text = ShownText(i);
    // Character by character, so that a long text wraps onto the next line and the cursor finds
    // its character.
    for (std::size_t c = 0; c <= text.size(); ++c) {
      const bool atCursor = int(i) == buffer_->current && int(c) == buffer_->cursor;
      eC_Value width = 0, height = 0;
      const eC_String character(c < text.size() ? std::wstring(1, text[c]) : std::wstring(L" "));
      fonts->GetTextExtent(character, width, height);
      if (x + width > area.x2 - kMargin && line + 1 < Lines()) {
        ++line;
        x = area.x1 + kMargin;
      }
      const float top = area.y1 + float(line) * lineHeight;
      const float textTop = top + (lineHeight - height) / 2.0f;
      if (atCursor && cursorOn) {
        gfx->SetForegroundColor(0, 0, 0, 255);
        if (insert_) {
          gfx->FilledRect(x - 1, textTop, x + 1, textTop + height);
        } else {
          gfx->FilledRect(x, textTop + height - 3, x + width, textTop + height);
        }
      }
      if (c == text.size()) break;
      gfx->SetForegroundColor(fragment.style.colour[0], fragment.style.colour[1], fragment.style.colour[2],
                              fragment.style.colour[3]);
      fonts->Text(x, textTop, character);
      x += width;
    }
  }
  return true;
}

}  // namespace KP4Keyboard
