#include "SoftwareUpdate/Manager/InstallerArguments.h"

namespace WQKP4 {
namespace SoftwareManager {

const char* const InstallerArguments::kInstallerFileName = "Installer.exe";

void InstallerArguments::AddQuoted(const char* name, const std::string& value) {
  arguments_.push_back(name);
  arguments_.push_back(value);
  text_ += std::string(" ") + name + " \"" + value + "\" ";
}

void InstallerArguments::AddProgramDirectory(const std::string& directory) { AddQuoted("/ProgramDir", directory); }

void InstallerArguments::AddPowerBoardFirmware(const std::string& path) { AddQuoted("/PwBrdFirmware", path); }

void InstallerArguments::AddPowerBoardPort(const std::string& prefix, const std::string& index, const std::string& baudRate) {
  AddQuoted("/PwBrdPort", "Serial:" + prefix + index + ":" + baudRate);
}

void InstallerArguments::AddParentProcess(long pid) {
  arguments_.push_back("/PPID");
  arguments_.push_back(std::to_string(pid));
  text_ += " /PPID " + std::to_string(pid);
}

std::string InstallerArguments::Text() const { return std::string(kInstallerFileName) + " " + text_; }

}  // namespace SoftwareManager
}  // namespace WQKP4
