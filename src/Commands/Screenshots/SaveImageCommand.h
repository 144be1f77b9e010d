#pragma once
// Saves one image on the long-task thread. The command keeps the image alive until it has run;
// it reports the outcome by sound after the save (accepted or refused) and, on failure, removes
// what is left of the file. The program's one class of this name: a second class of the same
// name elsewhere would break the one-definition rule, and which of the two a caller ran would
// depend on how the build inlined and linked.
//
// The screenshot helpers below the commands reach it through the maker the core registry
// installs (Core::SetSaveImageCommandMaker, "Core/Media/Screenshots.h").

#include <functional>
#include <string>

#include <boost/shared_ptr.hpp>

#include "Utils/Commands/AbstractCommand.h"

class CxImage;

namespace Commands {

class SaveImageCommand : public Util::AbstractCommand {
 public:
  SaveImageCommand(boost::shared_ptr<CxImage> image, std::wstring path, unsigned format, bool chunked);
  std::string GetName() const override { return "SaveImageCommand"; }
  void Execute() override;
  void OnError(const std::exception& error) override;

  const std::wstring& Path() const { return path_; }
  // Called with the path once the file is written (not after a failure).
  void SetOnSaved(std::function<void(const std::wstring& path)> onSaved) { onSaved_ = std::move(onSaved); }
  // True once Execute has written the file.
  bool WasWritten() const { return written_; }

  // The maker the screenshot helpers are given: this command, with onSaved set when one is given.
  static boost::shared_ptr<Util::AbstractCommand> Make(const boost::shared_ptr<CxImage>& image, const std::wstring& path,
                                                       unsigned format, bool chunked,
                                                       const std::function<void(const std::wstring& path)>& onSaved);

 private:
  boost::shared_ptr<CxImage> image_;
  std::wstring path_;
  unsigned format_;
  bool chunked_;
  std::function<void(const std::wstring& path)> onSaved_;
  bool written_ = false;
};

}  // namespace Commands
