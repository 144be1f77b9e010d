#pragma once
// The renderer binding as the program makes it (libCartavel.so from the program's folder), over a
// library file of the test's choosing: the file is linked under that name into a folder of its
// own, and the program's folder points there while the binding loads. The program's folder is as
// before once the binding is made (the library stays loaded).

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include <stdlib.h>

#include "MapControl/Render/CartavelLibrary.h"
#include "Utils/Library/Library.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace MapRenderTest {

class ProgramFolderHolding {
 public:
  // `file` is linked as the renderer's file name into a new folder, which becomes the program's.
  explicit ProgramFolderHolding(const std::string& file) {
    char pattern[] = "/tmp/yq-program-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) throw std::runtime_error("no folder for the program");
    folder_ = pattern;
    std::filesystem::create_symlink(
        std::filesystem::absolute(file),
        folder_ / Util::WideToUtf8(Util::Library::FileNameOf(MapControl::CartavelLibrary::kLibraryName)));
    if (const char* before = std::getenv("YQ_PROGRAM_DIR")) before_ = std::make_unique<std::string>(before);
    product_ = Util::GetProductName();
    application_ = Util::GetApplicationName();
    version_ = Util::GetProgramVersion();
    ::setenv("YQ_PROGRAM_DIR", folder_.c_str(), 1);
    Reread();
  }
  ~ProgramFolderHolding() {
    if (before_) {
      ::setenv("YQ_PROGRAM_DIR", before_->c_str(), 1);
    } else {
      ::unsetenv("YQ_PROGRAM_DIR");
    }
    Reread();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  ProgramFolderHolding(const ProgramFolderHolding&) = delete;
  ProgramFolderHolding& operator=(const ProgramFolderHolding&) = delete;

 private:
  void Reread() {
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    if (!product_.empty() || !application_.empty() || !version_.empty())
      Util::InitProgramPaths(product_, application_, version_);
  }

  std::filesystem::path folder_;
  std::unique_ptr<std::string> before_;
  std::wstring product_, application_, version_;
};

// The binding made from the program's folder, which holds `file` as the renderer.
inline std::unique_ptr<MapControl::CartavelLibrary> LoadRendererFrom(const std::string& file) {
  const ProgramFolderHolding folder(file);
  return std::make_unique<MapControl::CartavelLibrary>();
}
inline std::unique_ptr<MapControl::CartavelLibrary> LoadRendererFrom(const std::wstring& file) {
  return LoadRendererFrom(Util::WideToUtf8(file));
}

}  // namespace MapRenderTest
