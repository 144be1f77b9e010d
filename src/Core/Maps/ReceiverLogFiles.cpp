#include "Core/Maps/ReceiverLogFiles.h"

#include <atomic>

#include "Utils/Text/TextConversion.h"

namespace Core {

namespace {
std::atomic<IReceiverLogFiles*> installedFiles{nullptr};
constexpr int kReplyOk = 1;
}  // namespace

void SetReceiverLogFiles(IReceiverLogFiles* files) { installedFiles.store(files); }

bool RemoveReceiverLogFile(const std::wstring& name) {
  const std::string narrow = Util::WideToUtf8(name);
  if (narrow.empty() || narrow == "." || narrow == ".." || narrow.find_first_of("/\\:,\r\n") != std::string::npos)
    return false;
  IReceiverLogFiles* files = installedFiles.load();
  return files && files->RemoveLogFile(narrow, kReceiverFileReplyTimeoutMs) == kReplyOk;
}

}  // namespace Core
