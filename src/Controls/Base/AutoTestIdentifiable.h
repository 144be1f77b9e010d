#pragma once
// The identity by which automatic tests and the activity log name a control; empty until set.

#include "GuiKit/Core/eC_String.h"

class AutoTestIdentifiable {
 public:
  void SetAutoTestId(const eC_String& id) { autoTestId_ = id; }
  const eC_String& GetAutoTestId() const { return autoTestId_; }

 protected:
  ~AutoTestIdentifiable() = default;

 private:
  eC_String autoTestId_;
};
