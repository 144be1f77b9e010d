#include "Platform/kp4_wince/ProgramGuiRequests.h"

#include "Commands/ApplicationCommands.h"
#include "Commands/SwitchToScreen.h"
#include "GUILIANI_Ex/Input/CGUIInputWindowsEx.h"
#include "GuiKit/Commands/CGUICommandHandler.h"

namespace AppStartup {

void ProgramGuiRequests::Attach() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    attached_ = true;
  }
  Core::SetGuiRequests(this);
}

void ProgramGuiRequests::Detach() {
  if (Core::GetGuiRequests() == this) Core::SetGuiRequests(nullptr);
  std::lock_guard<std::mutex> guard(lock_);
  attached_ = false;
}

void ProgramGuiRequests::PostShowMessageBox(const std::wstring& message) {
  std::lock_guard<std::mutex> guard(lock_);
  if (attached_) CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::ShowMessageBoxCommand(message)));
}

void ProgramGuiRequests::PostSwitchToScreen(int screenId, int mode) {
  std::lock_guard<std::mutex> guard(lock_);
  if (attached_)
    CGUICommandHandler::Instance().AddCommand(
        CGUICommandPtr(new Commands::SwitchToScreen(screenId, ScreenArgsPtr(), mode)));
}

void ProgramGuiRequests::PostExit() {
  std::lock_guard<std::mutex> guard(lock_);
  if (attached_) CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::ExitCommand()));
}

void ProgramGuiRequests::PostInvalidateAll() {
  std::lock_guard<std::mutex> guard(lock_);
  if (attached_) CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::InvalidateAllCommand()));
}

bool ProgramGuiRequests::IsInputLocked() {
  std::lock_guard<std::mutex> guard(lock_);
  CGUIInputWindowsEx* media = attached_ ? CGUIInputWindowsEx::Instance() : nullptr;
  return media && media->IsInputLocked();
}

void ProgramGuiRequests::SetInputLocked(bool locked) {
  std::lock_guard<std::mutex> guard(lock_);
  if (CGUIInputWindowsEx* media = attached_ ? CGUIInputWindowsEx::Instance() : nullptr) media->SetInputLocked(locked);
}

}  // namespace AppStartup
