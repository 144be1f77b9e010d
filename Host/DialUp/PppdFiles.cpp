/*
 * Builds the two texts for pppd by joining strings, and puts files on disk by writing a temporary
 * file and renaming it. The rename swaps the file in one step, so another process that opens it
 * gets the old text or the new one, not a part.
 */
#include "DialUp/PppdFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace Host {
namespace DialUp {

// chat works through the script in order, waiting for a reply and then sending: the modem must
// answer AT with OK before the context is set, and that with OK before the number is dialled.
std::string ChatScriptText(const DialEntry& entry) {
  std::string text;
  text += "ABORT \"BUSY\"\n";
  text += "ABORT \"NO CARRIER\"\n";
  text += "ABORT \"ERROR\"\n";
  text += "TIMEOUT 30\n";
  text += "\"\" \"AT\"\n";
  // Single quotes keep the double quotes of the command for the modem.
  text += "OK 'AT+CGDCONT=" + entry.pdpId + ",\"IP\",\"" + entry.apn + "\"'\n";
  text += "OK \"ATD" + entry.number + "\"\n";
  // The call set-up may take up to a minute before the network connects it.
  text += "TIMEOUT 60\n";
  text += "CONNECT \"\"\n";
  return text;
}

std::string PeerFileText(const DialEntry& entry, const std::string& chatProgram, const std::string& chatScriptPath) {
  std::string text;
  text += entry.device + "\n";
  text += std::to_string(entry.baudRate) + "\n";
  text += "crtscts\n";
  text += "noauth\n";
  text += "connect \"" + chatProgram + " -v -f " + chatScriptPath + "\"\n";
  if (!entry.user.empty()) text += "user " + QuotedOptionWord(entry.user) + "\n";
  if (!entry.papAllowed) text += "refuse-pap\n";
  if (!entry.chapAllowed) text += "refuse-chap\n";
  text += "noipdefault\n";
  text += "defaultroute\n";
  text += "usepeerdns\n";
  text += "hide-password\n";
  return text;
}

// For example a"b\c becomes "a\"b\\c".
std::string QuotedOptionWord(const std::string& text) {
  std::string word = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') word += '\\';
    word += c;
  }
  return word + "\"";
}

// The explicit ranges do not depend on the locale. A space, a quote or a dollar sign fails, and so
// does an empty path.
bool IsPlainPath(const std::string& path) {
  return !path.empty() && std::all_of(path.begin(), path.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '.' ||
           c == '_' || c == '-';
  });
}

bool WritePrivateFile(const std::string& folder, const std::string& fileName, const std::string& text) {
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  // lstat does not follow links, so a symbolic link in the folder's place is refused even when it
  // leads to a directory.
  if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  if ((info.st_mode & 0777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) return false;

  const std::string path = folder + "/" + fileName;
  const std::string temporary = path + ".new";
  ::unlink(temporary.c_str());
  // After the unlink, O_EXCL makes the open fail if the name has appeared again, so the text goes
  // into a newly created file.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  // Synced before the rename, so that the final name is not given to text that has yet to reach
  // the disk.
  const bool ok = written == text.size() && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace DialUp
}  // namespace Host
