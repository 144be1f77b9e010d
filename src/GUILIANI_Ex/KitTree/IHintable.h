#pragma once
// A kit object that carries a hint: a second text that explains it.

#include "GuiKit/Core/eC_String.h"

class IHintable {
 public:
  virtual eC_String GetHint() const = 0;

 protected:
  virtual ~IHintable() = default;
};
