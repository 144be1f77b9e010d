#include "ReceiverServices/ReceiverFileService.h"

#include "ReceiverConnection/CommandLanguage.h"
#include "ReceiverConnection/ReceiverFileManager.h"

namespace WQRM {

bool ReceiverFileService::IsPlainFileName(const std::string& name) { return ReceiverFileManager::IsPlainFileName(name); }

ReceiverFileManager* ReceiverFileService::Files() { return model_ ? model_->GetFileManager() : nullptr; }

bool ReceiverFileService::IsConnected() { return model_ && model_->IsConnected(); }

bool ReceiverFileService::ListFiles(std::vector<ReceiverFileInfo>& out) {
  ReceiverFileManager* files = Files();
  if (!files) {
    out.clear();
    return false;
  }
  return files->ListFiles(out);
}

bool ReceiverFileService::ListOpenFiles(std::vector<ReceiverFileInfo>& out) {
  ReceiverFileManager* files = Files();
  return files && files->ListOpenFiles(out);
}

bool ReceiverFileService::ListClosedFiles(std::vector<ReceiverFileInfo>& out) {
  ReceiverFileManager* files = Files();
  return files && files->ListClosedFiles(out);
}

bool ReceiverFileService::RemoveFile(const std::string& name) {
  ReceiverFileManager* files = Files();
  return files && files->RemoveFile(name);
}

bool ReceiverFileService::RemoveAllFiles() {
  ReceiverFileManager* files = Files();
  return files && files->RemoveAllFiles();
}

bool ReceiverFileService::FormatMemory() {
  ReceiverFileManager* files = Files();
  return files && files->FormatMemory();
}

}  // namespace WQRM
