#include "ReceiverConnection/ReceiverFileManager.h"

namespace WQRM {

int ReceiverFileManager::ListFiles(std::vector<FileListEntry>& out) {
  out.clear();
  std::string reply;
  const int code = core_.GetParameter(kFileListPath, reply, kListTimeoutMs);
  if (code != ReplyCode::Done) return code;
  return ParseFileList(reply, out) ? ReplyCode::Done : ReplyCode::False;
}

bool ReceiverFileManager::Fetch(const std::string& name, std::vector<char>& out, int readTimeoutMs) {
  out.clear();
  if (!stream_.Open("/log/" + name)) return false;
  std::vector<char> part;
  while (stream_.HasMoreData()) {
    stream_.Read(part, readTimeoutMs);
    out.insert(out.end(), part.begin(), part.end());
  }
  stream_.Close();
  return core_.GetState().GetDownloadError().empty();
}

}  // namespace WQRM
