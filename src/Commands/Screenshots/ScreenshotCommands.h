#pragma once
// The screenshot of the current screen and the background write of its picture. The screenshot
// service names the file after the screen's caption (only letters and digits kept, others "_"),
// so a caption never reaches the file system as a path.

#include <functional>
#include <string>

#include <boost/shared_ptr.hpp>

#include "GuiKit/Commands/CGUICommand.h"
#include "Utils/Commands/AbstractCommand.h"

class CxImage;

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

// Writes a picture on the long-task thread, whole or in 2048-byte blocks.
class SaveImageCommand : public Util::AbstractCommand {
 public:
  SaveImageCommand(boost::shared_ptr<CxImage> image, std::wstring path, unsigned format, bool chunked)
      : image_(std::move(image)), path_(std::move(path)), format_(format), chunked_(chunked) {}
  std::string GetName() const override { return "SaveImageCommand"; }
  void Execute() override { written_ = Save(); }
  bool Save() const;
  bool WasWritten() const { return written_; }

 private:
  boost::shared_ptr<CxImage> image_;
  std::wstring path_;
  unsigned format_;
  bool chunked_;
  bool written_ = false;
};

}  // namespace Commands
