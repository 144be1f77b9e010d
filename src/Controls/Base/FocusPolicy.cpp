/*
 * Keeps one replaceable handler that moves the focus into a container, and falls back to
 * FocusFirstChild while the handler is empty.
 */
#include "Controls/Base/FocusPolicy.h"

namespace {

FocusInsideHandler& Handler() {
  static FocusInsideHandler handler;
  return handler;
}

}  // namespace

void SetFocusInsideHandler(FocusInsideHandler handler) { Handler() = std::move(handler); }

bool FocusInsideByPolicy(CGUICompositeObject& container) {
  const FocusInsideHandler& handler = Handler();
  return handler ? handler(container) : FocusFirstChild(container);
}

bool FocusFirstChild(CGUICompositeObject& container) {
  for (std::size_t i = 0; i < container.GetNumberOfChildren(); ++i) {
    // Stops at the first taker; a container without children gives false.
    if (container.GetChild(i)->FocusFirst()) return true;
  }
  return false;
}
