#pragma once
// The status controllers' requests to the GUI thread (Core::IGuiRequests): message boxes,
// screen switches, the end of the loop and the full redraw are posted to the kit's command
// queue; the input lock is the program's input media's. Attached while the GUI root lives:
// before it the queue has no loop to run it, after it the media are gone, and a detached object
// does nothing. Detach waits for a request in progress, so the media never go while one uses it.

#include <mutex>

#include "Core/Controllers/ControllerSeams.h"

namespace AppStartup {

class ProgramGuiRequests : public Core::IGuiRequests {
 public:
  ProgramGuiRequests() = default;
  ~ProgramGuiRequests() override { Detach(); }
  ProgramGuiRequests(const ProgramGuiRequests&) = delete;
  ProgramGuiRequests& operator=(const ProgramGuiRequests&) = delete;

  // Installs itself as the controllers' GUI.
  void Attach();
  // Uninstalls itself when it is still the one installed.
  void Detach();

  void PostShowMessageBox(const std::wstring& message) override;
  void PostSwitchToScreen(int screenId, int mode) override;
  void PostExit() override;
  void PostInvalidateAll() override;
  // False (and no change) without the program's input media.
  bool IsInputLocked() override;
  void SetInputLocked(bool locked) override;

 private:
  std::mutex lock_;
  bool attached_ = false;
};

}  // namespace AppStartup
