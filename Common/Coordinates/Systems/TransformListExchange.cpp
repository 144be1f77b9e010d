#include "Coordinates/Systems/TransformListExchange.h"

#include "Coordinates/Systems/ToolProcess.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/HostFiles.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Paths/TreeRemoval.h"
#include "Utils/Text/TextConversion.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace CS {
namespace {

bool WriteNewFile(const std::string& path, const std::string& content) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool written = content.empty() || Util::WriteAllBytes(fd, content.data(), content.size());
  return ::close(fd) == 0 && written;
}

bool ReadWholeFile(const std::string& path, std::string& content) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  content.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

// The private folder of one request, removed with everything in it when the request ends.
class PrivateFolder {
 public:
  PrivateFolder() {
    const std::string parent = Util::ToHostPathUtf8(Util::GetDataDirectory());
    std::string pattern = parent + "/transform-request-XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~PrivateFolder() {
    if (!path_.empty()) Util::RemoveHostTree(path_, Util::TreeRemovalMode::ContinueAfterFailure);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  bool Made() const { return !path_.empty(); }
  std::string File(const char* name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace

TransformListExchange::TransformListExchange(std::wstring catalogPath, const TransformListRequest& request)
    : lines_{std::move(catalogPath),       request.sourceSystem,        request.sourceZone,
             request.sourceVerticalSystem, request.sourceVerticalZone,  request.sourceGeoid,
             request.targetSystem,         request.targetZone,          request.targetVerticalSystem,
             request.targetVerticalZone,   request.targetGeoid,         request.language} {}

std::string TransformListExchange::RequestText() const {
  std::string text;
  for (const std::wstring& line : lines_) {
    // A line break or an overlong value would shift every later field to another line.
    if (line.find_first_of(L"\r\n") != std::wstring::npos ||
        line.size() > CoordinateSystemsManager::kMaxRequestField)
      return std::string();
    const std::string utf8 = Util::WideToUtf8(line);
    if (utf8.empty() && !line.empty()) return std::string();
    text += utf8 + "\n";
  }
  return text;
}

bool TransformListExchange::Run(const std::wstring& tool, TransformEntryList& list) {
  const std::string request = RequestText();
  if (request.empty()) return false;
  PrivateFolder folder;
  if (!folder.Made()) return false;
  const std::string requestPath = folder.File("intrans.txt");
  const std::string answerPath = folder.File("outtrans.txt");
  if (!WriteNewFile(requestPath, request)) return false;

  const ToolOutcome outcome = RunTool(Util::ToHostPathUtf8(tool), {requestPath, answerPath}, cancel_);
  std::string answer;
  const bool answered = outcome.Succeeded() && ReadWholeFile(answerPath, answer);

  if (!copyFolder_.empty()) {
    const std::string copy = Util::ToHostPathUtf8(copyFolder_);
    std::error_code ignored;
    std::filesystem::create_directories(copy, ignored);
    // A file this request did not make leaves the one before it there, as a tool that writes no
    // answer leaves the earlier answer beside it.
    for (const char* name : {"intrans.txt", "outtrans.txt"}) {
      if (!std::filesystem::exists(folder.File(name), ignored)) continue;
      std::filesystem::copy_file(folder.File(name), copy + "/" + name,
                                 std::filesystem::copy_options::overwrite_existing, ignored);
    }
  }

  // A failed tool, a cancelled wait or a missing answer is told by the result alone.
  if (!outcome.Succeeded() || !answered || answer.empty()) return false;
  const std::wstring text = Util::Utf8ToWide(answer);
  if (text.empty()) return false;
  ParseTransformList(text, list);
  return true;
}

}  // namespace CS
