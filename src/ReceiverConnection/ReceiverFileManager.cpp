/*
 * Turns file requests into text commands on the shared link and reads the answers back. Listing,
 * removal and formatting each wait for a tagged reply, and anything but Done counts as failure.
 * The closed files are worked out here by subtracting the names open on the two channels from the
 * full list. Fetching goes through the member stream instead, which is opened, drained and closed
 * within one call.
 */
#include "ReceiverConnection/ReceiverFileManager.h"

#include <algorithm>
#include <iterator>

#include "ReceiverConnection/CommandLanguage.h"

namespace WQRM {
namespace {

// Names alone decide order and equality, so open entries that carry only a name still match full
// list entries.
bool ByName(const ReceiverFileInfo& a, const ReceiverFileInfo& b) { return a.name < b.name; }

}  // namespace

int ReceiverFileManager::ReadFileList(std::vector<FileListEntry>& out) {
  std::string reply;
  // A silent board gets three tries of 3000 ms, so this can block for about nine seconds.
  const int code = core_.Print(kFileListPath, reply, kListTimeoutMs, 0, WaitMode::Strict);
  if (code != ReplyCode::Done) return code;
  return ParseFileList(reply, out) ? ReplyCode::Done : ReplyCode::False;
}

bool ReceiverFileManager::IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || !IsSafeInCommandLine(name)) return false;
  return name.find_first_of("/\\:,{}") == std::string::npos;
}

// For example, "a:/log/day.1.jps" loses "a:", then "/log/", then ".jps", which leaves "day.1".
std::string ReceiverFileManager::BaseName(const std::string& path) {
  std::string name = path.size() >= 2 && path[1] == ':' ? path.substr(2) : path;
  const std::size_t slash = name.find_last_of("/\\");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

bool ReceiverFileManager::ReadOpenFile(const char* path, std::vector<ReceiverFileInfo>& out) {
  std::string value;
  if (core_.Print(path, value, kCommandTimeoutMs, 0, WaitMode::Strict) != ReplyCode::Done) return false;
  // An empty value means no open file on this channel: success, with nothing appended.
  if (value.empty()) return true;
  ReceiverFileInfo info;
  info.name = BaseName(value);
  out.push_back(info);
  return true;
}

bool ReceiverFileManager::ListOpenFiles(std::vector<ReceiverFileInfo>& out) {
  if (!ReadOpenFile("/cur/file/a", out)) return false;
  // If this second query fails, channel a's entry stays in `out`.
  return ReadOpenFile("/cur/file/b", out);
}

bool ReceiverFileManager::ListClosedFiles(std::vector<ReceiverFileInfo>& out) {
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
  // Both ranges must be sorted by the same comparison; {a, b, c} minus {b} appends a and c.
  std::set_difference(all.begin(), all.end(), open.begin(), open.end(), std::back_inserter(out), ByName);
  return true;
}

bool ReceiverFileManager::Execute(const std::string& command) {
  std::string reply;
  return core_.Execute(command, reply, kCommandTimeoutMs, 0, WaitMode::Strict, false) == ReplyCode::Done;
}

bool ReceiverFileManager::RemoveFile(const std::string& name) {
  if (!IsPlainFileName(name)) return false;
  return Execute("remove,/log/" + name + ":a");
}

bool ReceiverFileManager::RemoveAllFiles() { return Execute("remove,/log/"); }

bool ReceiverFileManager::FormatMemory() { return Execute("init,/dev/blk/a"); }

bool ReceiverFileManager::Fetch(const std::string& name, std::vector<char>& out, int readTimeoutMs) {
  out.clear();
  if (!stream_.Open("/log/" + name)) return false;
  std::vector<char> part;
  while (stream_.HasMoreData()) {
    stream_.Read(part, readTimeoutMs);
    out.insert(out.end(), part.begin(), part.end());
  }
  stream_.Close();
  // On false, `out` still holds the bytes that were read.
  return core_.GetState().GetDownloadError().empty();
}

}  // namespace WQRM
