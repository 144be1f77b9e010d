#pragma once
// The kit behaviour that logs what the user does with a control: "Click" in "User Click
// Activity", "Mouse Down" / "Mouse Up" and "<key> Key Down" / "<key> Key Up" in "User Activity",
// each followed by " on " and the automatic-test id of the nearest identified control up the
// parent chain (no line without one). It never consumes an event.
//
// A confidential control (a password field) is logged without key names, so typed secrets
// cannot be read back from the trace; its identity, no secret, is logged as for any control.

#include <functional>
#include <string>

#include "GuiKit/Object/CGUIBehaviour.h"

class LogBehaviour : public CGUIBehaviourDecorator {
 public:
  // The name of a kit key for the log; "None" until the automation key table is installed.
  using KeyNames = std::function<std::string(int keyIdentifier)>;
  static void SetKeyNames(KeyNames names);

  void SetConfidential(bool confidential) { confidential_ = confidential; }
  bool IsConfidential() const { return confidential_; }

  bool DoClick(eC_Value absX, eC_Value absY) override;
  bool DoButtonDown(eC_Value absX, eC_Value absY) override;
  bool DoButtonUp(eC_Value absX, eC_Value absY) override;
  bool DoUserEvent(const CGUIEvent& event) override;

 protected:
  void LogActivity(const std::string& text, int category) const;

 private:
  bool confidential_ = false;
};
