#include "Diagnostics/Helpers/LinuxDeviceIo.h"

#include <filesystem>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <mutex>

#include "Utils/Paths/ProgramPaths.h"

namespace Diagnostics {
namespace Helpers {
namespace {

std::string ReadFirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  if (!in || !std::getline(in, line)) return std::string();
  return line;
}

// Pairs of hex digits, separators ":" allowed between them; false on anything else or a
// different byte count.
bool ParseHexBytes(const std::string& text, std::size_t count, std::vector<unsigned char>& out) {
  out.clear();
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ':' || text[i] == '\n' || text[i] == ' ') {
      ++i;
      continue;
    }
    if (i + 1 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i])) ||
        !std::isxdigit(static_cast<unsigned char>(text[i + 1])))
      return false;
    out.push_back(static_cast<unsigned char>(std::stoi(text.substr(i, 2), nullptr, 16)));
    i += 2;
  }
  return out.size() == count;
}

std::mutex& IoLock() {
  static std::mutex lock;
  return lock;
}

std::shared_ptr<IDeviceIo>& CurrentIo() {
  static std::shared_ptr<IDeviceIo> io = std::make_shared<LinuxDeviceIo>();
  return io;
}

}  // namespace

std::shared_ptr<IDeviceIo> GetDeviceIo() {
  std::lock_guard<std::mutex> guard(IoLock());
  return CurrentIo();
}

void SetDeviceIo(std::shared_ptr<IDeviceIo> io) {
  std::lock_guard<std::mutex> guard(IoLock());
  CurrentIo() = io ? std::move(io) : std::make_shared<LinuxDeviceIo>();
}

LinuxDeviceIo::LinuxDeviceIo(std::string root, std::wstring pendingMacFile)
    : root_(std::move(root)), pendingMacFile_(std::move(pendingMacFile)) {}

std::string LinuxDeviceIo::AdapterAddressFile() const {
  namespace fs = std::filesystem;
  const fs::path net = fs::path(root_ + "/sys/class/net");
  std::error_code error;
  if (fs::exists(net / "eth0" / "address", error)) return (net / "eth0" / "address").string();
  std::vector<std::string> names;
  for (fs::directory_iterator it(net, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name != "lo" && fs::exists(it->path() / "address", error)) names.push_back(name);
  }
  if (names.empty()) return std::string();
  std::sort(names.begin(), names.end());
  return (net / names.front() / "address").string();
}

std::wstring LinuxDeviceIo::PendingMacFile() const {
  return pendingMacFile_.empty() ? Util::GetSettingsDirectory() + L"/mac_address.txt" : pendingMacFile_;
}

int LinuxDeviceIo::Open(const std::wstring& device) {
  if (device == L"\\DSK0:") return kFlash;
  if (device == L"GPD1:") return AdapterAddressFile().empty() ? -1 : kBoard;
  return -1;
}

bool LinuxDeviceIo::Control(int handle, std::uint32_t code, const std::vector<unsigned char>& input,
                            std::vector<unsigned char>& output) {
  if (handle == kFlash && code == kReadNandId) {
    return ParseHexBytes(ReadFirstLine(root_ + "/sys/block/mmcblk0/device/cid"), 16, output);
  }
  if (handle == kBoard && code == kReadMacAddress) {
    return ParseHexBytes(ReadFirstLine(AdapterAddressFile()), 6, output);
  }
  if (handle == kBoard && code == kWriteMacAddress && input.size() == 6) {
    char text[18];
    std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", input[0], input[1], input[2], input[3], input[4],
                  input[5]);
    const std::filesystem::path file(PendingMacFile());
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file.string(), std::ios::trunc);
    out << text << '\n';
    return static_cast<bool>(out.flush());
  }
  return false;
}

}  // namespace Helpers
}  // namespace Diagnostics
