#pragma once
// The board's stored files ("/log/") over a receiver model: its file manager's operations (all
// files, the open and the closed ones, the removal of one file or of all, the format of the
// board's memory), for callers that hold the model rather than its file manager.

#include <string>
#include <vector>

#include "ReceiverConnection/FileList.h"
#include "ReceiverConnection/IReceiverModel.h"

namespace WQRM {

class ReceiverFileService {
 public:
  explicit ReceiverFileService(ReceiverModelPtr model) : model_(std::move(model)) {}

  bool IsConnected();
  bool ListFiles(std::vector<ReceiverFileInfo>& out);
  bool ListOpenFiles(std::vector<ReceiverFileInfo>& out);
  bool ListClosedFiles(std::vector<ReceiverFileInfo>& out);
  bool RemoveFile(const std::string& name);
  bool RemoveAllFiles();
  bool FormatMemory();

  // As ReceiverFileManager::IsPlainFileName.
  static bool IsPlainFileName(const std::string& name);

 private:
  ReceiverFileManager* Files();

  ReceiverModelPtr model_;
};

}  // namespace WQRM
