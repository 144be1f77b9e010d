#include "SoftwareUpdate/Manager/InstallerArguments.h"

#include <algorithm>
#include <cctype>

namespace WQKP4 {
namespace SoftwareManager {

const char* const InstallerArguments::kInstallerFileName = "Installer.exe";

namespace {

bool All(const std::string& text, int (*test)(int)) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

bool InstallerArguments::AddQuoted(const char* name, const std::string& value) {
  if (value.empty() || value.find('"') != std::string::npos) return false;
  arguments_.push_back(name);
  quoted_.resize(arguments_.size(), false);
  arguments_.push_back(value);
  quoted_.push_back(true);
  return true;
}

bool InstallerArguments::AddProgramDirectory(const std::string& directory) { return AddQuoted("/ProgramDir", directory); }

bool InstallerArguments::AddPowerBoardFirmware(const std::string& path) { return AddQuoted("/PwBrdFirmware", path); }

bool InstallerArguments::AddPowerBoardPort(const std::string& prefix, const std::string& index, const std::string& baudRate) {
  if (!All(prefix, std::isalpha) || !All(index, std::isdigit) || !All(baudRate, std::isdigit)) return false;
  return AddQuoted("/PwBrdPort", "Serial:" + prefix + index + ":" + baudRate);
}

void InstallerArguments::AddParentProcess(long pid) {
  arguments_.push_back("/PPID");
  arguments_.push_back(std::to_string(pid));
  quoted_.resize(arguments_.size(), false);
}

std::string InstallerArguments::Text() const {
  std::string text = kInstallerFileName;
  for (std::size_t i = 0; i < arguments_.size(); ++i) {
    const bool quoted = i < quoted_.size() && quoted_[i];
    text += quoted ? " \"" + arguments_[i] + "\"" : " " + arguments_[i];
  }
  return text;
}

}  // namespace SoftwareManager
}  // namespace WQKP4
