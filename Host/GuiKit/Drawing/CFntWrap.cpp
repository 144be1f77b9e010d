/*
 * Owns the process's one font wrapper and one draw observer, both in function-local statics made
 * on first use, and keeps the base's font table. A font has to be entered by LoadFont before
 * SetFont accepts it. The observer is independent of the wrapper and survives its replacement.
 */
#include "GuiKit/Drawing/CFntWrap.h"

#include <memory>
#include <utility>

#include "GuiKit/Core/CGUIException.h"

namespace {

std::unique_ptr<CFntWrap>& Slot() {
  static std::unique_ptr<CFntWrap> instance;
  return instance;
}

CFntWrap::DrawObserver& Observer() {
  static CFntWrap::DrawObserver observer;
  return observer;
}

}  // namespace

CFntWrap::DrawObserver CFntWrap::SetDrawObserver(DrawObserver observer) {
  DrawObserver previous = std::move(Observer());
  Observer() = std::move(observer);
  return previous;
}

bool CFntWrap::IsDrawObserved() { return static_cast<bool>(Observer()); }

void CFntWrap::ReportDrawn(const DrawnText& text) {
  if (const DrawObserver& observer = Observer()) observer(text);
}

CFntWrap* CFntWrap::GetInstance() { return Slot().get(); }

void CFntWrap::SetInstance(CFntWrap* wrapper) {
  // Resetting to the pointer already held would delete the wrapper and keep a dangling pointer.
  if (wrapper == Slot().get()) return;
  Slot().reset(wrapper);
}

void CFntWrap::DeleteInstance() { Slot().reset(); }

void CFntWrap::SetFont(const FontResource_t& font) {
  if (!IsFontLoaded(font)) {
    throw CGUIException(eC_String("CFntWrap::SetFont: Unknown font ID ") + eC_String::FromInt(font) + "\n");
  }
  current_ = font;
}

bool CFntWrap::LoadFont(FontResource_t font, const eC_String& path, unsigned size, int style) {
  fonts_[font] = Font{path, size, style};
  return true;
}

void CFntWrap::UnloadFont(FontResource_t font) {
  fonts_.erase(font);
  // Leaves no current id that refers to an erased entry.
  if (current_ == font) current_ = {};
}

unsigned CFntWrap::GetFontSize(FontResource_t font) const {
  auto it = fonts_.find(font);
  return it == fonts_.end() ? 0 : it->second.size;
}
