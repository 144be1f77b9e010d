#pragma once
// The screens' form of the list binding: (control, column, target, handler). The chosen row's
// value of type T in the column is written into the target on every change of the choice; the
// handler, when set, runs after. A null control binds nothing.

#include <functional>
#include <utility>

#include "Controls/Tables/ModelItemValueObserver.h"

template <class T>
void AddModelItemValueObserver(CKP4PanelControl* control, int column, T* target, std::function<void()> handler) {
  if (control) AddModelItemValueObserver(*control, target, std::move(handler), column);
}
