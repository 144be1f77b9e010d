/*
 * Runs the redraw cycle of the text field: a timer callback invalidates the area, DoDraw paints
 * the field and hands the buffer to the derived DrawText, which can ask ShownText and
 * IsCursorShown what to show. The buffer is held by plain pointer and not owned, so it has to stay
 * alive while it is set.
 */
#include "Screens/Keyboard/Screens/CKP4OutputControls.h"

#include "Controls/Base/StyleValues.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "KeyboardCore/Text/OutputLayout.h"

namespace KP4Keyboard {
namespace {

constexpr unsigned kRedrawMs = 50;

}  // namespace

CKP4BaseOutputControl::CKP4BaseOutputControl(CGUICompositeObject* parent, float width, float height,
                                             const StylesGen::IControlTemplates& templates,
                                             const StylesGen::StyleGroup* controlTemplate, ObjectHandle_t id)
    : CKP4BGContainer(parent, width, height, templates, controlTemplate, id) {
  // The fragments' base font is the screens' label font, read from the style: the control holds no
  // label of its own.
  font_ = TextStyleValues::FromStyle(templates.GetDefault_Label().GetItemHeading()).GetFont();
  SetFocussable(false);
  SetClickThrough(true);
  RestartCursor();
  CGUITimer::Instance().AddAnimationCallback(this, kRedrawMs);
}

// IsCursorShown counts from this moment, so the blink starts afresh here.
void CKP4BaseOutputControl::RestartCursor() { cursorStart_ = CGUITimer::Instance().NowMs(); }

// The constructor gave the timer this object, so the registration has to end with it.
CKP4BaseOutputControl::~CKP4BaseOutputControl() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

void CKP4BaseOutputControl::DoAnimate(const eC_Value&) { InvalidateArea(); }

std::wstring CKP4BaseOutputControl::ShownText(std::size_t index) const {
  if (!buffer_ || index >= buffer_->Count()) return std::wstring();
  const CKP4TextFragment& fragment = buffer_->At(index);
  // Fragments that are not editable stay readable in a masked field.
  if (!masked_ || !fragment.editable) return fragment.text;
  std::wstring shown(fragment.text.size(), L'*');
  // The character just typed stands before the cursor: "1234" with the cursor at 4 shows "***4".
  // At cursor 0 the index is -1 and nothing is revealed.
  const int last = buffer_->cursor - 1;
  if (showLastTyped_ && int(index) == buffer_->current && last >= 0 && std::size_t(last) < shown.size())
    shown[std::size_t(last)] = fragment.text[std::size_t(last)];
  return shown;
}

bool CKP4BaseOutputControl::IsCursorShown() const { return IsCursorShownAt(CGUITimer::Instance().NowMs(), cursorStart_); }

bool CKP4BaseOutputControl::DoDraw() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return false;
  const CGUIRect area = GetAbsRect();
  gfx->SetForegroundColor(255, 255, 255, 255);
  gfx->FilledRect(area.x1, area.y1, area.x2, area.y2);
  // Without a buffer or fonts the field is already painted and stays empty.
  if (!buffer_ || !CFntWrap::GetInstance()) return false;
  DrawText(*buffer_);
  return true;
}

}  // namespace KP4Keyboard
