#pragma once
// The screenshot of the current screen and the background write of its picture
// (SaveImageCommand). The screenshot service names the file after the screen's caption (only
// letters and digits kept, others "_"), so a caption never reaches the file system as a path.

#include <functional>
#include <string>

#include "Commands/Screenshots/SaveImageCommand.h"
#include "GuiKit/Commands/CGUICommand.h"

namespace Commands {

class ScreenshotCreatingCommand : public CGUICommand {
 public:
  static constexpr const char* kUploadSetting = "Stng/Share/Spectrum/UploadToFTPServer";
  using SettingReader = std::function<bool(const std::string& id)>;
  using Service = std::function<bool(const std::wstring& caption, int kind, bool datedFolder)>;

  // Kind 0 chooses: 7 (spectrum upload, no dated folder) when the upload setting is on, else 5
  // with the given flag; other kinds stay. The reader is the program's setting accessor.
  ScreenshotCreatingCommand(int kind, bool datedFolder, const SettingReader& read);
  ScreenshotCreatingCommand(int kind, bool datedFolder);

  int GetKind() const { return kind_; }
  bool GetDatedFolder() const { return datedFolder_; }
  // Hands the current screen's caption, the kind and the flag to the screenshot service.
  void Do() override;
  // The service (the program's screenshot helper by default; tests record).
  static void SetService(Service service);

 private:
  int kind_;
  bool datedFolder_;
};

}  // namespace Commands
