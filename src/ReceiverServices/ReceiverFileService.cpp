#include "ReceiverServices/ReceiverFileService.h"

#include <algorithm>
#include <iterator>

#include "ReceiverConnection/CommandLanguage.h"
#include "ReceiverServices/CommandText.h"

namespace WQRM {
namespace {

// The base name of a board path as a path split gives it: without its drive, its folder and its
// extension (from the last "." of the file name on).
std::string BaseName(const std::string& path) {
  std::string name = path.size() >= 2 && path[1] == ':' ? path.substr(2) : path;
  const std::size_t slash = name.find_last_of("/\\");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

bool ByName(const ReceiverFileInfo& a, const ReceiverFileInfo& b) { return a.name < b.name; }

}  // namespace

bool ReceiverFileService::IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || !IsSafeCommandText(name)) return false;
  return name.find_first_of("/\\:,{}") == std::string::npos;
}

bool ReceiverFileService::IsConnected() { return model_ && model_->IsConnected(); }

bool ReceiverFileService::ListFiles(std::vector<ReceiverFileInfo>& out) {
  out.clear();
  std::string reply;
  if (!model_ || model_->GetParameter(kFileListPath, &reply, kTimeoutMs) != 1) return false;
  // An empty memory answers "{}", which the list parser takes for a broken list.
  const std::size_t first = reply.find_first_not_of(' ');
  const std::size_t last = reply.find_last_not_of(' ');
  if (first != std::string::npos && reply.compare(first, last - first + 1, "{}") == 0) return true;
  return ParseFileList(reply, out);
}

bool ReceiverFileService::ReadOpenFile(const char* path, std::vector<ReceiverFileInfo>& out) {
  std::string value;
  if (!model_ || model_->GetParameter(path, &value, kTimeoutMs) != 1) return false;
  if (value.empty()) return true;
  ReceiverFileInfo info;
  info.name = BaseName(value);
  out.push_back(info);
  return true;
}

bool ReceiverFileService::ListOpenFiles(std::vector<ReceiverFileInfo>& out) {
  if (!ReadOpenFile("/cur/file/a", out)) return false;
  return ReadOpenFile("/cur/file/b", out);
}

bool ReceiverFileService::ListClosedFiles(std::vector<ReceiverFileInfo>& out) {
  std::vector<ReceiverFileInfo> all;
  if (!ListFiles(all)) return false;
  if (all.empty()) return true;
  std::vector<ReceiverFileInfo> open;
  if (!ListOpenFiles(open)) return false;
  std::stable_sort(all.begin(), all.end(), ByName);
  if (open.empty()) {
    out = all;
    return true;
  }
  std::stable_sort(open.begin(), open.end(), ByName);
  std::set_difference(all.begin(), all.end(), open.begin(), open.end(), std::back_inserter(out), ByName);
  return true;
}

bool ReceiverFileService::Execute(const std::string& command) {
  if (!model_) return false;
  std::string reply;
  return model_->ExecuteCommand(command.c_str(), &reply, kTimeoutMs) == 1;
}

bool ReceiverFileService::RemoveFile(const std::string& name) {
  if (!IsPlainFileName(name)) return false;
  return Execute("remove,/log/" + name + ":a");
}

bool ReceiverFileService::RemoveAllFiles() { return Execute("remove,/log/"); }

bool ReceiverFileService::FormatMemory() { return Execute("init,/dev/blk/a"); }

}  // namespace WQRM
