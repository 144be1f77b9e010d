#pragma once
// What a run reports to the user interface (the command's line protocol or the dialog).

#include <string>

namespace Brindlet {

class IRecoveryDisplay {
 public:
  virtual ~IRecoveryDisplay() = default;
  virtual void ShowStatus(const std::string& text) = 0;
  virtual void ShowInstruction(const std::string& text) = 0;
  virtual void ShowProgressBar() = 0;  // range 0 to 100
  virtual void SetProgress(int position) = 0;
  virtual void EndRun() = 0;
  virtual void SetBusy(bool busy) = 0;
};

}  // namespace Brindlet
