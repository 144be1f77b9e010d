#pragma once
// The board's stored files ("/log/") as the recording and file screens use them: all of them,
// the ones still open for recording on channels a and b, the closed ones, and the removal of one
// file, of all files, and the format of the board's memory.

#include <string>
#include <vector>

#include "ReceiverConnection/FileList.h"
#include "ReceiverConnection/IReceiverModel.h"

namespace WQRM {

class ReceiverFileService {
 public:
  static constexpr int kTimeoutMs = 3000;

  explicit ReceiverFileService(ReceiverModelPtr model) : model_(std::move(model)) {}

  bool IsConnected();
  bool ListFiles(std::vector<ReceiverFileInfo>& out);
  // Appends the open files of channel a, then of channel b (names without folder and extension).
  bool ListOpenFiles(std::vector<ReceiverFileInfo>& out);
  // Replaces `out` by the listed files that are not open, sorted by name.
  bool ListClosedFiles(std::vector<ReceiverFileInfo>& out);
  // One file; a name that is empty or could leave the file's place in the command line is
  // refused without a command (the board reads an empty name as every file).
  bool RemoveFile(const std::string& name);
  bool RemoveAllFiles();
  bool FormatMemory();

  // A name the board lists and the program may use as a file name of its own: not empty, no
  // separators, no "." or "..", nothing that could end a command.
  static bool IsPlainFileName(const std::string& name);

 private:
  bool ReadOpenFile(const char* path, std::vector<ReceiverFileInfo>& out);
  bool Execute(const std::string& command);

  ReceiverModelPtr model_;
};

}  // namespace WQRM
