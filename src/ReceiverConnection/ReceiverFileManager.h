#pragma once
// The receiver's stored files ("/log/") as one port sees them: all of them (the reply to
// "/log:on"), the ones still open for recording on channels a and b, the closed ones, the removal
// of one file or of all, the format of the board's memory, and a file input stream that reads one
// of them.

#include <string>
#include <vector>

#include "ReceiverConnection/CommandLanguage.h"
#include "ReceiverConnection/FileList.h"
#include "ReceiverConnection/GnssFileInputStream.h"

namespace WQRM {

class ReceiverFileManager {
 public:
  static constexpr int kListTimeoutMs = 3000;
  static constexpr int kCommandTimeoutMs = 3000;

  explicit ReceiverFileManager(ReceiverLink& core) : core_(core), stream_(core) {}

  bool IsConnected() const { return core_.IsConnected(); }
  // Every file of the board's memory, appended to `out`; false when the list could not be read
  // whole.
  bool ListFiles(std::vector<FileListEntry>& out) { return ReadFileList(out) == ReplyCode::Done; }
  // The same with the reply code; the entries read before a syntax error are kept and the code
  // is then 0.
  int ReadFileList(std::vector<FileListEntry>& out);
  // The listed files that are not open, sorted by name: with no file open they replace `out`,
  // otherwise they are appended to it; an empty memory leaves `out` as it was and asks for no
  // open files.
  bool ListClosedFiles(std::vector<ReceiverFileInfo>& out);
  // Appends the open files of channel a, then of channel b (base names, other fields zero).
  bool ListOpenFiles(std::vector<ReceiverFileInfo>& out);
  // One file; a name that is empty or could leave the file's place in the command line is
  // refused without a command (the board reads an empty name as every file).
  bool RemoveFile(const std::string& name);
  bool RemoveAllFiles();
  bool FormatMemory();
  // The connection's text of the last transfer (empty after a good one, else what went wrong).
  std::string GetConnectionText() { return core_.GetState().GetTransferMessage(); }

  GnssFileInputStream& GetFileStream() { return stream_; }
  // The whole file into `out` through the stream; true when it came without a transfer error.
  bool Fetch(const std::string& name, std::vector<char>& out, int readTimeoutMs = 1000);

  // A name the board lists and the program may use as a file name of its own: not empty, no
  // separators, no "." or "..", nothing that could end a command.
  static bool IsPlainFileName(const std::string& name);
  // The base name of a board path as a path split gives it: without its drive, its folder and
  // its extension (from the last "." of the file name on).
  static std::string BaseName(const std::string& path);

 private:
  bool ReadOpenFile(const char* path, std::vector<ReceiverFileInfo>& out);
  bool Execute(const std::string& command);

  ReceiverLink& core_;
  GnssFileInputStream stream_;
};

using ReceiverLogFiles = ReceiverFileManager;

}  // namespace WQRM
