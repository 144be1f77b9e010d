#include "Core/Controllers/DeviceKind.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "Utils/Paths/PathHelpers.h"
#include "Utils/Paths/ProgramPaths.h"

namespace Core {

namespace {

constexpr int kQueryAttempts = 100;
constexpr int kAttemptWaitMs = 200;
constexpr int kParameterTimeoutMs = 3000;

std::mutex detectionLock;
std::atomic<int> detectedKind{0};
DeviceKindProbes installedProbes;

}  // namespace

void SetDeviceKindProbes(DeviceKindProbes probes) {
  std::lock_guard<std::mutex> guard(detectionLock);
  installedProbes = std::move(probes);
}

void ResetDeviceKindForTests() {
  std::lock_guard<std::mutex> guard(detectionLock);
  detectedKind = 0;
}

int KindFromBoardTexts(const std::string& model, const std::string& options) {
  if (!model.empty()) {
    const std::string code = model.substr(0, 5);
    if (code == "ZK_JX") return OrvanteJX;
    if (code == "ZK_YQ") return OrvanteYQ;
    if (code == "ZK_QX") return OrvanteQX;
    return 0;
  }
  const long option = std::strtol(options.c_str(), nullptr, 10);
  if (option == 0) return OrvanteYQ;
  if (option == 1) return OrvanteJX;
  return -1;
}

int QueryBoardModelKind(const DeviceKindProbes& probes) {
  if (!probes.boardParameters) return 0;
  try {
    std::unique_ptr<IBoardParameterSource> board = probes.boardParameters();
    if (!board) return 0;
    for (int attempt = 0; attempt < kQueryAttempts; ++attempt) {
      if (!board->Open()) {
        if (probes.wait) probes.wait(kAttemptWaitMs);
        continue;
      }
      const std::string options = board->GetParameter("/par/opts/RCVT/cur", kParameterTimeoutMs);
      const std::string model = board->GetParameter("/par/rcv/model", kParameterTimeoutMs);
      const int kind = KindFromBoardTexts(model, options);
      if (kind >= 0) return kind;
    }
  } catch (...) {
    // A failing query is one source that did not answer.
  }
  return 0;
}

int KindFromMarkerFiles(const std::wstring& programPath) {
  const std::size_t cut = programPath.find_last_of(L"\\/");
  if (cut == std::wstring::npos) return 0;
  const std::wstring folder = programPath.substr(0, cut);
  const struct {
    const wchar_t* file;
    int kind;
  } markers[] = {{L"/RodellYQ.txt", RodellYQ}, {L"/OrvnteYQ.txt", OrvanteYQ}, {L"/OrvnteJX.txt", OrvanteJX},
                 {L"/OrvnteQX.txt", OrvanteQX}, {L"/RodellQX.txt", RodellQX}};
  for (const auto& marker : markers)
    if (Util::FileExists((folder + marker.file).c_str())) return marker.kind;
  return 0;
}

int KindFromProgramName(const std::wstring& programPath) {
  const std::size_t cut = programPath.find_last_of(L"\\/");
  const std::wstring name = cut == std::wstring::npos ? programPath : programPath.substr(cut + 1);
  if (name.find(L"Rodell") != std::wstring::npos) return RodellYQ;
  if (name.find(L"Orvante") != std::wstring::npos) return OrvanteYQ;
  return 0;
}

int DetectDeviceKind(const DeviceKindProbes& probes) {
  int kind = probes.powerBoardAnswers && probes.powerBoardAnswers() ? OrvanteQX : 0;
  if (kind == 0) kind = QueryBoardModelKind(probes);
  const std::wstring program = probes.programPath.empty() ? Util::GetModulePath() : probes.programPath;
  if (kind == 0) kind = KindFromMarkerFiles(program);
  if (kind == 0) kind = KindFromProgramName(program);
  return kind;
}

}  // namespace Core

int GetDeviceKind() {
  const int known = Core::detectedKind.load();
  if (known != 0) return known;
  std::lock_guard<std::mutex> guard(Core::detectionLock);
  if (Core::detectedKind.load() == 0) {
    const int kind = Core::DetectDeviceKind(Core::installedProbes);
    Core::detectedKind.store(kind == 0 ? OrvanteYQ : kind);
  }
  return Core::detectedKind.load();
}

bool IsOrvanteYQ() { return GetDeviceKind() == OrvanteYQ; }
bool IsOrvanteJX() { return GetDeviceKind() == OrvanteJX; }
bool IsRodellYQ() { return GetDeviceKind() == RodellYQ; }
bool IsOrvanteQX() { return GetDeviceKind() == OrvanteQX; }
bool IsRodellYQKind(int kind) { return kind == RodellYQ; }
