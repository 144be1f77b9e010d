#pragma once
// A kit object that carries a hint: a second text that explains it. Commands hand their
// translated caption over through SetTextAndHint; objects that show no text keep the hint only.

#include "GuiKit/Core/eC_String.h"

class IHintable {
 public:
  virtual void SetTextAndHint(const eC_String& text, const eC_String& hint) = 0;
  virtual eC_String GetHint() const = 0;

 protected:
  virtual ~IHintable() = default;
};
