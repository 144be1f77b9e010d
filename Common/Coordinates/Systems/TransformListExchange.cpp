#include "Coordinates/Systems/TransformListExchange.h"

#include "Coordinates/Systems/ToolProcess.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/HostFiles.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Text/TextConversion.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace CS {
namespace {

// Replaces an earlier file of that name.
bool WriteWholeFile(const std::string& path, const std::string& content) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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
  const std::string folder = Util::ToHostPathUtf8(folder_);
  const std::string requestPath = folder + "/intrans.txt";
  const std::string answerPath = folder + "/outtrans.txt";
  // The answer of an earlier request stays until the tool replaces it: the tool removes it itself
  // before it writes, and ends with 0 only once the new answer is written.
  if (!WriteWholeFile(requestPath, request)) return false;

  const ToolOutcome outcome = RunTool(Util::ToHostPathUtf8(tool), {requestPath, answerPath});
  std::string answer;
  // A failed tool or a missing answer is told by the result alone.
  if (!outcome.Succeeded() || !ReadWholeFile(answerPath, answer) || answer.empty()) return false;
  const std::wstring text = Util::Utf8ToWide(answer);
  if (text.empty()) return false;
  ParseTransformList(text, list);
  return true;
}

}  // namespace CS
