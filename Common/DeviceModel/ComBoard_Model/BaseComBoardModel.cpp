#include "DeviceModel/ComBoard_Model/BaseComBoardModel.h"

#include <vector>

#include "Utils/Logging/ProgramLog.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Ports/PortAddress.h"

namespace {
struct RateStep {
  int rate;
  int replyTimeoutMs;
};
constexpr RateStep kDetection[] = {{BaseComBoardModel::kLowRate, BaseComBoardModel::kLowReplyTimeoutMs},
                                   {BaseComBoardModel::kHighRate, BaseComBoardModel::kHighReplyTimeoutMs}};
constexpr int kRateSettleMs = 1000;
constexpr int kTwoStopBits = 2;
constexpr int kBoardLogLevel = 2;
}  // namespace

void BaseComBoardModel::LogLine(const std::string& text) { Util::WriteProgramLog(text.c_str(), kBoardLogLevel); }

void BaseComBoardModel::LogLine(const std::wstring& text) { LogLine(Util::WideToUtf8(text)); }

BaseComBoardModel::BaseComBoardModel(Util::ISleeper& sleeper) : port_(std::make_unique<BasicPort>()), sleeper_(sleeper) {}

BaseComBoardModel::~BaseComBoardModel() = default;

void BaseComBoardModel::SetPortAddress(const std::wstring& address) {
  ScopedLock guard(*this);
  address_ = address;
}

bool BaseComBoardModel::IsPortOpen() { return port_->IsOpen() != 0; }

void BaseComBoardModel::Reset() {
  ScopedLock guard(*this);
  port_->Close();
  connectAttempts_ = 0;
  detectedBaudRate_ = -1;
  replyTimeoutMs_ = -1;
}

bool BaseComBoardModel::Connect() {
  ScopedLock guard(*this);
  if (connectAttempts_++ >= kConnectAttempts) return false;
  // The open's result is what the caller gets; the line is set up and the rate sought either way,
  // and the attempt limit above is what ends the tries on a port that never opens.
  const bool opened = port_->Open(address_) != 0 && port_->IsOpen() != 0;
  Communication::PortConnection* line = port_->GetPort();
  line->SetStopBits(kTwoStopBits);
  if (detectedBaudRate_ > 0 && replyTimeoutMs_ > 0) {
    line->SetBaudRate(detectedBaudRate_, false);
    return opened;
  }
  LogLine("BAUD RATE DETECTION STARTED");
  for (const RateStep& step : kDetection) {
    line->SetBaudRate(step.rate, false);
    Sleep(kRateSettleMs);
    for (int attempt = 0; attempt < kTriesPerRate; ++attempt) {
      WriteLine("state phone\r\n");
      LogLine("STATE PHONE");
      Sleep(step.replyTimeoutMs);
      bool got = false;
      const std::wstring answer = ReadAnswer(kReadMs, got);
      if (!got) continue;
      LogLine(answer);
      if (answer.find(L"@0") == std::wstring::npos) continue;
      detectedBaudRate_ = step.rate;
      replyTimeoutMs_ = step.replyTimeoutMs;
      if (step.rate != kHighRate) return opened;
      // At the high rate the board may be one that refuses commands: every try that finds it
      // asks again, and the last probe decides.
      const bool rejecting = ProbeRejecting();
      rejecting_.store(rejecting);
      if (rejecting) ++errorCount_;
    }
  }
  return opened;
}

bool BaseComBoardModel::ProbeRejecting() {
  bool result = false;
  for (int attempt = 0; attempt < kProbeTries; ++attempt) {
    WriteLine("state phone\r\n");
    Sleep(kReadMs);
    bool got = false;
    const std::wstring answer = ReadAnswer(kReadMs, got);
    if (got && !answer.empty()) result = answer.find(L"@01") != std::wstring::npos;
  }
  return result;
}

bool BaseComBoardModel::Ready() {
  if (rejecting_.load() || suspended_.load()) return false;
  if (IsPortOpen()) return true;
  return Connect() && IsPortOpen();
}

bool BaseComBoardModel::WriteLine(const std::string& line) { return port_->Write(line.data(), static_cast<int>(line.size())) != 0; }

std::wstring BaseComBoardModel::ReadAnswer(int timeoutMs, bool& got) {
  std::vector<unsigned char> bytes;
  got = port_->Read(bytes, timeoutMs < 0 ? kReadMs : timeoutMs) != 0;
  // The board speaks ASCII: each byte is one character.
  return std::wstring(bytes.begin(), bytes.end());
}
