/*
 * Checks the parts of an upload address and joins them into a URL. The checks see the raw text and
 * escaping comes after them, so a control byte is refused before it could turn into a
 * harmless-looking %XX.
 */
#include "Services/FtpPusher/FtpRemotePath.h"

#include <algorithm>
#include <cctype>

namespace YQService {
namespace {

// RFC 3986 unreserved bytes stay; every other byte becomes %XX.
std::string Escape(const std::string& text) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // isalnum takes no negative char, and a negative value shifted would index before the table. A
    // space, 0x20, gives digits 2 and 0, so "%20".
    const auto b = static_cast<unsigned char>(c);
    if (std::isalnum(b) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0x0F];
    }
  }
  return out;
}

}  // namespace

bool IsSafeRemoteName(const std::string& name) {
  if (name.empty() || name == "." || name.size() > 255) return false;
  // Refused anywhere in the name, so "a..b" fails as well.
  if (name.find("..") != std::string::npos) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F || c == '/' || c == '\\';
  });
}

bool IsSafeHost(const std::string& host) {
  if (host.empty() || host.size() > 253 || host.front() == '-' || host.front() == '.') return false;
  return std::all_of(host.begin(), host.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
  });
}

bool IsSafeLogin(const std::string& text) {
  return std::none_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

bool SplitRemoteFolder(const std::string& folder, std::vector<std::string>& out) {
  out.clear();
  std::string part;
  // Runs one step past the end so that the last part is closed like the others: "/a//b" gives "a"
  // and "b".
  for (std::size_t i = 0; i <= folder.size(); ++i) {
    if (i == folder.size() || folder[i] == '/' || folder[i] == '\\') {
      if (!part.empty()) {
        // After a refusal, out still holds the parts before it.
        if (!IsSafeRemoteName(part)) return false;
        out.push_back(part);
      }
      part.clear();
    } else {
      part += folder[i];
    }
  }
  return true;
}

std::string BuildUploadUrl(const FtpServerSettings& settings, const std::string& fileName) {
  std::vector<std::string> folders;
  // Port 0, which stands for an unreadable setting, ends here.
  if (!IsSafeHost(settings.address) || settings.port < 1 || settings.port > 65535 || !IsSafeRemoteName(fileName) ||
      !SplitRemoteFolder(settings.folder, folders))
    return "";
  std::string url = "ftp://" + settings.address + ":" + std::to_string(settings.port) + "/";
  for (const std::string& folder : folders) url += Escape(folder) + "/";
  return url + Escape(fileName);
}

std::string TemporaryRemoteName(const std::string& fileName) { return fileName + ".part"; }

}  // namespace YQService
