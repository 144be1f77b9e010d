#pragma once
// The external installer's arguments, collected by the install steps of one run. They are
// handed over as an argument vector, never as a command line, so no value can add a switch of
// its own; values that could not be given safely are refused. The text form exists only for
// the log and is rebuilt from the vector.

#include <string>
#include <vector>

namespace WQKP4 {
namespace SoftwareManager {

class InstallerArguments {
 public:
  static const char* const kInstallerFileName;  // "Installer.exe"

  void Clear() {
    arguments_.clear();
    quoted_.clear();
  }
  // False (nothing added) for an empty path or one holding a double quote.
  bool AddProgramDirectory(const std::string& directory);
  bool AddPowerBoardFirmware(const std::string& path);
  // "Serial:<prefix><index>:<baud rate>"; false unless the prefix is letters only and the index
  // and the rate are digits only.
  bool AddPowerBoardPort(const std::string& prefix, const std::string& index, const std::string& baudRate);
  void AddParentProcess(long pid);

  // The arguments after argv[0], in the order the steps added them.
  const std::vector<std::string>& Vector() const { return arguments_; }
  // "Installer.exe /ProgramDir "..." /PPID 123", quotes around the quoted values.
  std::string Text() const;

 private:
  bool AddQuoted(const char* name, const std::string& value);

  std::vector<std::string> arguments_;
  std::vector<bool> quoted_;
};

}  // namespace SoftwareManager
}  // namespace WQKP4
