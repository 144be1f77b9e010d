/*
 * Holds the single shape observer in a function-local static; Report does nothing while it is
 * empty.
 */
#include "GuiKit/Drawing/DrawnShapes.h"

namespace DrawnShapes {

DrawObserver& Observer() {
  static DrawObserver observer;
  return observer;
}

bool IsObserved() { return static_cast<bool>(Observer()); }

void Report(const DrawnShape& shape) {
  if (const DrawObserver& observer = Observer()) observer(shape);
}

}  // namespace DrawnShapes
