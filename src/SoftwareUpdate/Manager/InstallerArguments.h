#pragma once
// The external installer's arguments, collected by the install steps of one run. They are
// handed over as an argument vector, never as a command line: each value is one entry of its
// own, whatever characters it holds, so no value can add or split a switch. The text form is
// the command line as the device's installer took it ("Installer.exe " and the pieces in the
// order the steps added them); nothing is started from it.

#include <string>
#include <vector>

namespace WQKP4 {
namespace SoftwareManager {

class InstallerArguments {
 public:
  static const char* const kInstallerFileName;  // "Installer.exe"

  void Clear() {
    arguments_.clear();
    text_.clear();
  }
  void AddProgramDirectory(const std::string& directory);
  void AddPowerBoardFirmware(const std::string& path);
  // "Serial:<prefix><index>:<baud rate>".
  void AddPowerBoardPort(const std::string& prefix, const std::string& index, const std::string& baudRate);
  void AddParentProcess(long pid);

  // The arguments after argv[0], in the order the steps added them.
  const std::vector<std::string>& Vector() const { return arguments_; }
  // "Installer.exe  /ProgramDir \"...\"  /PPID 123": each quoted piece is " /Name \"value\" ".
  std::string Text() const;

 private:
  void AddQuoted(const char* name, const std::string& value);

  std::vector<std::string> arguments_;
  std::string text_;
};

}  // namespace SoftwareManager
}  // namespace WQKP4
