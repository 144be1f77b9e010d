/*
 * Settles the screenshot kind when the command is built, then passes it with the screen's caption
 * to a replaceable service when the command runs.
 */
#include "Commands/Screenshots/ScreenshotCommands.h"

#include "Commands/ScreenServices.h"
#include "Core/Media/Screenshots.h"
#include "Core/Settings/SettingAccessors.h"

namespace Commands {

namespace {

ScreenshotCreatingCommand::Service& ServiceSlot() {
  static ScreenshotCreatingCommand::Service service = [](const std::wstring& caption, int kind, bool dated) {
    return TakeScreenshot(caption, kind, dated);
  };
  return service;
}

}  // namespace

ScreenshotCreatingCommand::ScreenshotCreatingCommand(int kind, bool datedFolder, const SettingReader& read)
    : kind_(kind), datedFolder_(datedFolder) {
  // Any kind but 0 returns here, so the upload setting is not even read.
  if (kind_ != 0) return;
  if (read(kUploadSetting)) {
    kind_ = 7;
    datedFolder_ = false;
  } else {
    kind_ = 5;
  }
}

ScreenshotCreatingCommand::ScreenshotCreatingCommand(int kind, bool datedFolder)
    : ScreenshotCreatingCommand(kind, datedFolder, [](const std::string& id) { return Settings::GetValueBoolById(id); }) {}

void ScreenshotCreatingCommand::Do() {
  IScreenServices* services = GetScreenServices();
  // Without screen services the screenshot is still requested, with an empty caption.
  const std::wstring caption = services ? services->GetCurrentScreenCaption().ToWide() : std::wstring();
  ServiceSlot()(caption, kind_, datedFolder_);
}

void ScreenshotCreatingCommand::SetService(Service service) {
  // Captured once, on the first call and before the slot is overwritten, so an empty service later
  // brings the default back.
  static const Service original = ServiceSlot();
  ServiceSlot() = service ? std::move(service) : original;
}

}  // namespace Commands
