#include "Settings/Persistence/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include "Utils/Ini/IniFile.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

namespace Settings {
namespace {

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A staging folder that is ours, a real folder (no link) and closed to others.
bool MakeStagingFolder(const std::string& staging) {
  if (::mkdir(staging.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  if (::lstat(staging.c_str(), &info) != 0) return false;
  if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) return false;
  return (info.st_mode & 0077) == 0 || ::chmod(staging.c_str(), 0700) == 0;
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool SaveOwnerOnly(const Util::IniFile& file, const std::wstring& path) {
  const std::string target = Util::ToHostPathUtf8(path);
  if (target.empty()) return false;
  const std::string folder = FolderOf(target);
  const std::string staging = folder + "/.settings-staging";
  if (!MakeStagingFolder(staging)) return false;
  const std::string staged = staging + "/" + NameOf(target);
  bool ok = file.Save(Util::Utf8ToWide(staged)) && ::chmod(staged.c_str(), 0600) == 0 &&
            ::rename(staged.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(staged.c_str());
  // Fails harmlessly while another save uses it.
  ::rmdir(staging.c_str());
  if (ok) SyncFolder(folder);
  return ok;
}

}  // namespace Settings
