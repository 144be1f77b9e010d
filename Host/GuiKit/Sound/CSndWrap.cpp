/*
 * Holds the one current sound wrapper in an owning static slot, which creation fills only when it
 * is empty.
 */
#include "GuiKit/Sound/CSndWrap.h"

#include <memory>

namespace {

std::unique_ptr<CSndWrap>& Slot() {
  static std::unique_ptr<CSndWrap> instance;
  return instance;
}

}  // namespace

CSndWrap* CSndWrap::GetInstance() { return Slot().get(); }

void CSndWrap::DeleteInstance() { Slot().reset(); }

void CSndWrap::SetInstance(CSndWrap* wrapper) {
  // Resetting to the wrapper already held would delete it.
  if (wrapper != Slot().get()) Slot().reset(wrapper);
}

void CSndWrapWin::CreateInstance() {
  if (!GetInstance()) SetInstance(new CSndWrapWin());
}
