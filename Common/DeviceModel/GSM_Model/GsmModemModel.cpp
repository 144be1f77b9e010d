#include "DeviceModel/GSM_Model/GsmModemModel.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "DeviceModel/GSM_Model/GsmReplies.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Time/Clock.h"

namespace {
constexpr int kAnswerWaitMs = 2000;
constexpr int kWakeRetryMs = 1000;
constexpr int kPollMs = 10;

bool Has(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }
std::wstring Widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }
std::string Narrow(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) out.push_back(static_cast<char>(c));
  return out;
}
void LogLine(const std::string& text) { Util::Log("GsmModemModel: " + text); }
}  // namespace

GsmModemModel::GsmModemModel(BasicPort* port, IGsmCallHost* host, Util::ISleeper& sleeper, TickSource ticks)
    : port_(port),
      host_(host),
      sleeper_(sleeper),
      ticks_(ticks ? std::move(ticks) : TickSource(&Util::TickCount)),
      portReader_(port),
      portWriter_(port),
      router_(host ? host->CreateRouter() : nullptr),
      // The thread runs this object's Run; the model, not the thread, owns it.
      worker_(std::make_unique<Util::Thread>("GSMRoutine", std::shared_ptr<IRunnable>(this, [](IRunnable*) {}))) {}

GsmModemModel::~GsmModemModel() {
  // The worker runs this object's Run: it must be over before the members it uses go.
  Stop();
  worker_.reset();
  if (router_) router_->Stop();
}

bool GsmModemModel::IsPortReady() {
  if (port_ == nullptr) return false;
  if (port_->IsOpen()) return true;
  return port_->Open() != 0;
}

Util::IExtDataStream* GsmModemModel::GetDataStream() {
  if (!stream_) stream_ = std::make_unique<Util::CDataStream>("gsm_private_ds", &portReader_, &portWriter_);
  return stream_.get();
}

void GsmModemModel::Close() {
  Stop();
  if (port_ != nullptr && port_->IsOpen()) port_->Close();
}

bool GsmModemModel::Write(const std::string& bytes) {
  // No port (an address the settings could not give): nothing to write to, and nothing to read.
  if (port_ == nullptr) return false;
  return GetDataStream()->Write(std::vector<unsigned char>(bytes.begin(), bytes.end())) != 0;
}

bool GsmModemModel::Read(std::string& text, int timeoutMs) {
  text.clear();
  if (port_ == nullptr) return false;
  std::vector<unsigned char> bytes;
  const bool got = GetDataStream()->Read(bytes, timeoutMs) != 0 && !bytes.empty();
  text.assign(bytes.begin(), bytes.end());
  return got;
}

bool GsmModemModel::Exchange(const std::string& command, int pauseMs, int readMs, std::string& answer, bool needWrite) {
  answer.clear();
  const bool written = Write(command);
  if (needWrite && !written) return false;
  // The network selection's seconds for the module to settle are a pause like the others: the
  // program's end does not wait them out.
  if (pauseMs > 0) Pause(pauseMs);
  return Read(answer, readMs);
}

bool GsmModemModel::IsResponding() {
  if (!IsPortReady()) return false;
  std::string answer;
  return Exchange("AT\r\n", 0, 500, answer) && Has(answer, "OK");
}

bool GsmModemModel::SetBearerService(bool toFixedLine) {
  if (!IsResponding()) return false;
  std::string answer;
  if (!Exchange(toFixedLine ? "AT+CBST=7,0,1\r\n" : "AT+CBST=71,0,1\r\n", 0, 50, answer) || !Has(answer, "OK")) return false;
  bearerFlag_ = toFixedLine;
  return true;
}

int GsmModemModel::GetPinState() {
  std::string answer;
  if (!Exchange("AT+CPIN?\r\n", 0, 100, answer, true)) return 3;
  return GsmReply::PinState(answer);
}

int GsmModemModel::GetRegistrationState(bool packet) {
  std::string answer;
  if (!Exchange(packet ? "AT+CGREG?\r\n" : "AT+CREG?\r\n", 0, 500, answer, true)) return 0;
  return GsmReply::Registration(answer);
}

int GsmModemModel::GetSignalLevel() {
  std::string answer;
  if (!Exchange("AT+CSQ\r\n", 0, 500, answer) || !Has(answer, "CSQ")) return kNoSignal;
  return GsmReply::CsqToDbm(GsmReply::ParseCsqValue(answer));
}

std::wstring GsmModemModel::GetPacketService() {
  std::string answer;
  if (!Exchange("AT+CGPRS?\r\n", 0, 500, answer)) return L"--";
  if (!Has(answer, "OK")) return GetPacketTechnology();
  return Widen(GsmReply::PacketText(answer, "--"));
}

std::wstring GsmModemModel::GetPacketTechnology() {
  std::string answer;
  if (!Exchange("AT+MPDS?\r\n", 0, 500, answer) || !Has(answer, "OK")) return L"--";
  return Widen(GsmReply::PacketText(answer, "3G"));
}

std::wstring GsmModemModel::QuotedQuery(const std::string& command, int readMs) {
  std::string answer, text;
  if (!Exchange(command, 0, readMs, answer) || !GsmReply::QuotedText(answer, text)) return L"--";
  return Widen(text);
}

std::wstring GsmModemModel::GetOperatorName() { return QuotedQuery("AT+COPS?\r\n", 1000); }
std::wstring GsmModemModel::GetManufacturer() { return QuotedQuery("AT+CGMI?\r\n", 500); }
std::wstring GsmModemModel::GetRevision() { return QuotedQuery("AT+CGMR?\r\n", 500); }

std::wstring GsmModemModel::GetImei() {
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::string answer, text;
    if (Exchange("AT+GSN?\r\n", 0, 500, answer) && GsmReply::IdentityText(answer, text)) return Widen(text);
  }
  return L"--";
}

std::wstring GsmModemModel::GetModelName() {
  std::string answer;
  if (!Exchange("AT+CGMM?\r\n", 0, 500, answer)) return L"--";
  return Widen(answer);
}

bool GsmModemModel::EnterPin() {
  if (!IsPortReady()) return false;
  // A PIN that could close the quotes or the line is not sent at all.
  if (!IsQuotable(pin_)) return false;
  std::string answer;
  return Exchange("AT+CPIN=\"" + Narrow(pin_) + "\"\r\n", 300, 100, answer, true) && Has(answer, "OK");
}

bool GsmModemModel::IsModemReady() {
  if (port_ == nullptr || !port_->IsOpen()) return false;
  Communication::PortConnection* line = port_->GetPort();
  return line->GetKind() == Communication::PortKind::Serial && line->IsCtsOn();
}

bool GsmModemModel::SetNetworkMode(int mode) {
  std::string answer;
  return Exchange(mode == 1 ? "AT+COPS=0,0,\"\",0\r\n" : "AT+COPS=0,0,\"\",2\r\n", 5000, 500, answer) && Has(answer, "OK");
}

bool GsmModemModel::SelectUmtsNetwork() {
  if (GetPacketTechnology() == L"3G") return false;
  return SetNetworkMode(2);
}

void GsmModemModel::EchoOff() {
  std::string answer;
  Exchange("ATE0\r\n", 0, 500, answer);
}

void GsmModemModel::SetPacketQos() {
  Write("AT+MCONN=3\r\n");
  Pause(500);
  Write("AT+CGEQMIN=1,4,0,0,0,0,2,0,\"0E0\",\"0E0\",3,0,0\r\n");
  Pause(250);
  Write("AT+CGEQREQ=1,4,0,0,0,0,2,0,\"0E0\",\"0E0\",3,0,0\r\n");
}

bool GsmModemModel::Start() {
  // Cleared here and not by the worker: a stop that comes before the new thread runs must not
  // be forgotten by it, or the stop's join would wait for good.
  stop_.store(false);
  worker_->Start();
  return true;
}

bool GsmModemModel::Stop() {
  stop_.store(true);
  worker_->RequestStop();
  return worker_->Join(-1);
}

// --- the call worker -----------------------------------------------------------------------

void GsmModemModel::Run() {
  if (workMode_.load() == Originate) OriginateLoop();
  else if (workMode_.load() == Answer) AnswerLoop();
}

void GsmModemModel::ResetDialState() {
  dialState_.store(0);
  activity_.store(false);
}

void GsmModemModel::ResetAnswerState() {
  answerState_.store(0);
  ringCount_.store(0);
  activity_.store(false);
}

void GsmModemModel::PowerCyclePhone() {
  if (host_) host_->SwitchPhone(false);
  Pause(timing_.powerCycleMs);
  if (host_) host_->SwitchPhone(true);
}

void GsmModemModel::WakeUp() {
  // A worker told to stop makes no call: it stops trying.
  for (int attempt = 0; attempt < kWakeTries && !Stopping(); ++attempt) {
    if (IsResponding()) {
      EchoOff();
      return;
    }
    Pause(kWakeRetryMs);
  }
}

bool GsmModemModel::StartRoute(bool toReceiver) {
  if (!router_ || !host_) return false;
  Util::IDataStream* corrections = host_->GetCorrectionsStream();
  if (corrections == nullptr) return false;
  router_->Stop();
  return toReceiver ? router_->Start(GetDataStream(), corrections) : router_->Start(corrections, GetDataStream());
}

void GsmModemModel::StopRoute() {
  if (router_) router_->Stop();
}

void GsmModemModel::OriginateLoop() {
  ResetDialState();
  IsResponding();
  std::uint32_t sendTime = 0, receiveTime = 0;
  while (!Stopping()) {
    if (dialState_.load() == 4) {
      workMode_.store(Originate);
      if (router_ && !router_->HasRoute()) StartRoute(true);
      if (!CheckLink(sendTime, receiveTime)) {
        StopRoute();
        PowerCyclePhone();
        ResetDialState();
        Pause(kAnswerWaitMs);
      }
    } else if (Dial()) {
      sendTime = receiveTime = ticks_();
    }
  }
  StopRoute();
  PowerCyclePhone();
  workMode_.store(Stopped);
}

bool GsmModemModel::IsDialable(const std::string& number) {
  // A line end or another control byte would end the command and start one of the settings'
  // text; ";" ends the dial string and the module runs what follows it. Blanks, dashes and the
  // like are the module's to ignore.
  return std::none_of(number.begin(), number.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F || c == ';';
  });
}

bool GsmModemModel::Dial() {
  PowerCyclePhone();
  ResetDialState();
  WakeUp();
  if (Stopping()) return false;
  SetBearerService(bearerFlag_);
  SetNetworkMode(1);
  const std::string number = Narrow(dialNumber_);
  if (!IsDialable(number)) {
    LogLine("no valid dial number; not dialling");
    Pause(kWakeRetryMs);
    return false;
  }
  const std::string command = "ATD" + number + "\r\n";
  workMode_.store(Originate);
  for (int pass = 0; pass < kDialPasses && !Stopping(); ++pass) {
    if (dialState_.load() == 0) {
      if (!Write(command)) return false;
      dialState_.store(1);
    }
    std::string text;
    if (Read(text, timing_.dialReadMs)) {
      activity_.store(true);
      if (Has(text, "ERROR")) {
        ++callErrorCount_;
        return false;
      }
      if (dialState_.load() == 1) {
        if (Has(text, "OK") || Has(text, "CONNECT")) {
          dialState_.store(4);
          return true;
        }
        if (Has(text, "BUSY") || Has(text, "NO CARRIER")) {
          ++callErrorCount_;
          ResetDialState();
        }
      }
    }
    Pause(kWakeRetryMs);
  }
  return false;
}

bool GsmModemModel::CheckLink(std::uint32_t& sendTime, std::uint32_t& receiveTime) {
  const std::uint32_t now = ticks_();
  if (static_cast<long long>(now - sendTime) >= LinkCheckPeriodMs()) {
    if (router_) router_->Pause();
    if (linkCheckCounter_.fetch_add(1) >= kKeepAlivePeriods) {
      linkCheckCounter_.store(0);
      // The router stays held: the loop drops the route next.
      if (!Write("\r\n")) return false;
    }
    if (router_) router_->Resume();
    sendTime = ticks_();
  }
  if (workMode_.load() != Originate) return true;
  if (router_ && router_->IsDataSeen()) activity_.store(true);
  if (static_cast<long long>(ticks_() - receiveTime) < static_cast<long long>(receiveTimeout_) * 1000) {
    // The loop polls; a short real wait keeps it from spinning between checks.
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    return true;
  }
  if (!activity_.load()) {
    StopRoute();
    return false;
  }
  activity_.store(false);
  if (router_) router_->ResetDataSeen();
  receiveTime = ticks_();
  return true;
}

void GsmModemModel::WatchCall(std::string& text, int windowMs) {
  // The router writes the corrections into this same port, and a read holds the port for its
  // whole time-out. One read of the full window gave the port back for an instant only, before
  // the next window took it again; the port's lock is not fair, so in an optimised build the
  // router's write got in once a window at best (about 5 kB/s), on a busy machine not at all,
  // and the corrections stopped reaching the caller. Reads that return at once, with the port
  // free while the worker waits between them, let the router's writes through.
  text.clear();
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(windowMs);
  for (;;) {
    std::string piece;
    if (Read(piece, 0)) text += piece;
    if (Has(text, "NO CARRIER") || Stopping()) return;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return;
    std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(kPollMs)));
  }
}

void GsmModemModel::AnswerLoop() {
  ResetAnswerState();
  IsResponding();
  for (;;) {
    if (Stopping()) {
      StopRoute();
      PowerCyclePhone();
      workMode_.store(Stopped);
      return;
    }
    if (answerState_.load() == 3) {
      workMode_.store(Answer);
      if (router_ && !router_->HasRoute()) StartRoute(false);
      std::string text;
      WatchCall(text, timing_.callReadMs);
      if (Has(text, "NO CARRIER")) {
        StopRoute();
        PowerCyclePhone();
        ResetAnswerState();
        Pause(kAnswerWaitMs);
      }
    } else {
      AnswerCall();
    }
  }
}

bool GsmModemModel::AnswerCall() {
  ResetAnswerState();
  WakeUp();
  workMode_.store(Answer);
  bool connected = false;
  while (!Stopping() && !connected) {
    std::string text;
    if (Read(text, timing_.answerReadMs)) {
      activity_.store(true);
      if (answerState_.load() == 0 && Has(text, "RING")) ++ringCount_;
      if (answerState_.load() == 1 && (Has(text, "OK") || Has(text, "CONNECT"))) {
        connected = true;
        break;
      }
      if (Has(text, "NO CARRIER")) ResetAnswerState();
    }
    if (answerState_.load() == 0 && ringCount_.load() > 1) {
      if (!Write("ATA\r\n")) return false;
      answerState_.store(1);
    }
  }
  if (!connected) return false;
  answerState_.store(3);
  ringCount_.store(0);
  return true;
}
