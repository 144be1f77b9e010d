#pragma once
// Turns the command's machine lines back into display calls: the dialog runs the destructive step
// as the command (with elevated rights) and shows what it reports.

#include "IRecoveryDisplay.h"

#include <string>

namespace Brindlet {

class LineProtocolReader {
 public:
  explicit LineProtocolReader(IRecoveryDisplay& display) : display_(display) {}
  // Feeds bytes as they arrive; complete lines are applied at once. Unknown lines are ignored.
  void Feed(const std::string& bytes);
  bool Ended() const { return ended_; }

  static std::string Unescape(const std::string& text);

 private:
  void Apply(const std::string& line);
  IRecoveryDisplay& display_;
  std::string pending_;
  bool ended_ = false;
};

}  // namespace Brindlet
