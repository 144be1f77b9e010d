#pragma once
// The command's display: human-readable lines, or with --machine one line per report for the
// dialog and scripts: "status <text>", "instruction <text>", "bar", "progress <n>", "busy 0|1" and
// "end". Texts escape backslash, CR and LF as \\, \r and \n so every report stays on one line.

#include "IRecoveryDisplay.h"

#include <ostream>

namespace Brindlet {

class LineDisplay : public IRecoveryDisplay {
 public:
  LineDisplay(std::ostream& out, bool machine) : out_(out), machine_(machine) {}
  void ShowStatus(const std::string& text) override;
  void ShowInstruction(const std::string& text) override;
  void ShowProgressBar() override;
  void SetProgress(int position) override;
  void EndRun() override;
  void SetBusy(bool busy) override;

  static std::string Escape(const std::string& text);

 private:
  std::ostream& out_;
  bool machine_;
  int lastShownTen_ = -1;
};

}  // namespace Brindlet
