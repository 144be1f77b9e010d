#include "DeviceModel/UHF_Model/IUhfModemModel.h"

#include <cstdio>

#include "DeviceModel/UHF_Model/UhfReplyText.h"
#include "ReceiverConnection/CommandLanguage.h"
#include "ReceiverConnection/IReceiverModel.h"

namespace {
constexpr int kBoardTimeoutMs = 3000;
constexpr int kLineBufferSize = 64;
constexpr int kSetupStepWaitMs = 50;

std::vector<unsigned char> BytesOf(const std::string& text) { return std::vector<unsigned char>(text.begin(), text.end()); }
}  // namespace

// Reads the port, but first hands out payload that arrived while the stream was diverted.
class IUhfModemModel::PortReader : public Util::IDataSource {
 public:
  PortReader(BasicPort* port, Util::IBuffer& held) : port_(port), held_(held) {}
  int Read(std::vector<unsigned char>& out, int timeoutMs) override {
    held_.TakeAll(out, Util::kReplace);
    if (!out.empty()) return 1;
    return port_->Read(out, timeoutMs);
  }
  int GetType() override { return Util::DataStreamType::Port; }

 private:
  BasicPort* const port_;
  Util::IBuffer& held_;
};

IUhfModemModel::IUhfModemModel(BasicPort* port, Util::ISleeper& sleeper)
    : port_(port),
      sleeper_(sleeper),
      portReader_(std::make_unique<PortReader>(port, internalBuffer_)),
      portWriter_(port),
      bufferReader_(&internalBuffer_),
      bufferWriter_(&holdBuffer_) {
  EnsurePortOpen();
  stream_ = std::make_unique<Util::CDataStream>("uhfPrivDS", portReader_.get(), &portWriter_);
  clearToSend_ = [this] { return port_ != nullptr && port_->GetPort()->IsCtsOn(); };
}

IUhfModemModel::~IUhfModemModel() = default;

void IUhfModemModel::EnsurePortOpen() {
  if (port_ == nullptr || port_->IsOpen()) return;
  port_->Open();
  // The modem's line runs with two stop bits; a fresh open starts from the configuration's one.
  if (port_->IsOpen()) port_->GetPort()->SetStopBits(2);
}

bool IUhfModemModel::ClosePort() {
  if (port_ == nullptr || !port_->IsOpen()) return false;
  port_->Close();
  return true;
}

Util::IExtDataStream* IUhfModemModel::GetDataStream() {
  if (!stream_) stream_ = std::make_unique<Util::CDataStream>("uhfPrivDS", portReader_.get(), &portWriter_);
  EnsurePortOpen();
  return stream_.get();
}

bool IUhfModemModel::SendCommand(const std::string& line) { return stream_->Write(BytesOf(line)) != 0; }

void IUhfModemModel::SetReceiverModel(boost::intrusive_ptr<WQRM::IReceiverModel> model) { receiver_ = std::move(model); }

bool IUhfModemModel::ReadBoardParameter(const std::string& path, std::string& out, int timeoutMs) {
  if (!receiver_) return false;
  std::string reply;
  if (receiver_->GetParameter(path.c_str(), &reply, timeoutMs) != WQRM::ReplyCode::Done) return false;
  out = reply;
  return true;
}

bool IUhfModemModel::WriteBoardParameter(const std::string& path, const std::string& value, int timeoutMs) {
  return receiver_ && receiver_->SetParameter(path.c_str(), value.c_str(), timeoutMs, nullptr) == WQRM::ReplyCode::Done;
}

void IUhfModemModel::SetFq915Timing(int commandSwitchingMs, int rssiReadingMs) {
  commandSwitchingMs_ = commandSwitchingMs;
  rssiReadingMs_ = rssiReadingMs;
}

void IUhfModemModel::SetScanRange(int start, int stop, int step) {
  scanStart_ = start;
  scanStop_ = stop;
  scanStep_ = step;
}

bool IUhfModemModel::IsClearToSend() { return clearToSend_ && clearToSend_(); }

bool IUhfModemModel::SetReceiverModemMode(bool on) {
  return WriteBoardParameter("modem/a/mode", on ? "uhf" : "off", kBoardTimeoutMs);
}

bool IUhfModemModel::SetTestSignal(bool on) {
  return WriteBoardParameter("modem/a/uhf/tstsgl", on ? "3" : "0", kBoardTimeoutMs);
}

bool IUhfModemModel::ReadTransmittedBytes(std::string& out) {
  if (!receiver_) return false;
  std::string value;
  ReadBoardParameter("/par/modem/a/uhf/inf/link/tx/cnt/byte", value, kBoardTimeoutMs);
  out = value;
  return true;
}

// --- reading and writing -------------------------------------------------------------------

bool IUhfModemModel::ReadStream(std::string& text, int timeoutMs) {
  std::vector<unsigned char> bytes;
  const bool got = stream_->Read(bytes, timeoutMs) != 0 && !bytes.empty();
  text = UhfReply::TextOf(bytes);
  return got;
}

bool IUhfModemModel::ReadPort(std::string& text, int timeoutMs) {
  std::vector<unsigned char> bytes;
  const bool got = port_ != nullptr && port_->Read(bytes, timeoutMs) != 0 && !bytes.empty();
  text = UhfReply::TextOf(bytes);
  return got;
}

bool IUhfModemModel::WriteTo(bool direct, const std::string& bytes) {
  if (!direct) return SendCommand(bytes);
  return port_ != nullptr && port_->Write(BytesOf(bytes)) != 0;
}

void IUhfModemModel::KeepEntryText(bool keep) {
  std::lock_guard<std::mutex> guard(entryLock_);
  keepEntry_ = keep;
  if (!keep) entryText_.clear();
}

void IUhfModemModel::DropEntryText(const std::string& text) {
  std::lock_guard<std::mutex> guard(entryLock_);
  if (keepEntry_ && entryText_.size() < std::size_t(kBufferSize)) entryText_ += text;
}

std::string IUhfModemModel::TakeEntryText() {
  std::lock_guard<std::mutex> guard(entryLock_);
  std::string text;
  text.swap(entryText_);
  return text;
}

bool IUhfModemModel::ReadFrom(bool direct, std::string& text, int timeoutMs) {
  return direct ? ReadPort(text, timeoutMs) : ReadStream(text, timeoutMs);
}

bool IUhfModemModel::SendFormatted(const char* format, int value) {
  char line[kLineBufferSize];
  const int length = std::snprintf(line, sizeof line, format, value);
  return length > 0 && length < kLineBufferSize && SendCommand(std::string(line, static_cast<std::size_t>(length)));
}

bool IUhfModemModel::QueryNumber(const std::string& line, int& value, bool readCheck) {
  value = 0;
  if (!SendCommand(line)) return false;
  Sleep(kReplyWaitMs);
  std::string text;
  if (!ReadStream(text) && readCheck) return false;
  value = UhfReply::DecimalOr(UhfReply::WithoutLineEnd(text));
  return true;
}

std::string IUhfModemModel::QueryText(const std::string& line) {
  if (!SendCommand(line)) return "0";
  Sleep(kReplyWaitMs);
  std::string text;
  if (!ReadStream(text)) return "0";
  return UhfReply::WithoutLineEnd(text);
}

IUhfModemModel::Diversion::Diversion(IUhfModemModel& model) : model_(model) {
  model_.stream_->SetReader(&model_.bufferReader_);
  model_.stream_->SetWriter(&model_.bufferWriter_);
}

IUhfModemModel::Diversion::~Diversion() {
  model_.stream_->SetReader(model_.portReader_.get());
  model_.stream_->SetWriter(&model_.portWriter_);
  // Payload written during the exchange cannot go out: the modem is still in command mode and
  // would take it for commands. It is dropped, never handed back as received data.
  std::vector<unsigned char> held;
  model_.holdBuffer_.TakeAll(held, Util::kReplace);
}

std::unique_ptr<IUhfModemModel::Diversion> IUhfModemModel::DivertStream() { return std::make_unique<Diversion>(*this); }

// --- link commands -------------------------------------------------------------------------

int IUhfModemModel::SetFrequency(int hz) {
  if (!EnterCommandMode(false)) return 0;
  return SendFormatted("MAP F%d\r\n", hz) && SendFormatted("MAP FTX %d\r\n", hz) && SendCommand("LINK CHANTX -4\r\n") &&
         SendCommand("LINK CHAN -4\r\n");
}

int IUhfModemModel::SetPowerLevel(int level) {
  if (!EnterCommandMode(false)) return 0;
  return SendFormatted("LINK PWRB %d\r\n", level);
}

int IUhfModemModel::SetProtocol(int protocol) { return SendFormatted("LINK PROT %d\r\n", protocol); }

int IUhfModemModel::SetModulation(int modulation) {
  if (modulation < 1 || modulation > 6) return 0;
  return SendFormatted("LINK MOD %d\r\n", modulation);
}

int IUhfModemModel::SetChannelSpacing(double khz) {
  int code = -1;
  if (khz == 25.0) code = 0;
  else if (khz == 12.5) code = 1;
  else if (khz == 6.25) code = 2;
  else if (khz == 20.0) code = 3;
  if (code < 0) return 0;
  return SendFormatted("LINK SPACE %d\r\n", code);
}

int IUhfModemModel::SetFec(int on) { return SendFormatted("LINK FEC %d\r\n", on); }

int IUhfModemModel::SetScrambling(int on) { return SendFormatted("LINK SCRAM %d\r\n", on); }

int IUhfModemModel::SetEotCharacter(const std::string& text) {
  const int code = text.size() == 1 ? static_cast<int>(static_cast<signed char>(text[0])) : 127;
  return SendFormatted("LINK CHAR %d\r\n", code);
}

int IUhfModemModel::DeleteChannelMap() {
  if (!EnterCommandMode(false)) return 0;
  return SendCommand("MAP DEL\r\n");
}

int IUhfModemModel::SetRxFrequency(int hz) {
  if (!EnterCommandMode(false)) return 0;
  return SendFormatted("MAP F%d\r\n", hz);
}

int IUhfModemModel::SetTxFrequency(int hz) {
  if (!EnterCommandMode(false)) return 0;
  return SendFormatted("MAP FTX %d\r\n", hz);
}

int IUhfModemModel::MapChannel(int channel, int frequency) {
  if (!EnterCommandMode(false)) return 0;
  char line[kLineBufferSize];
  const int length = std::snprintf(line, sizeof line, "MAP C%d F%d\r\n", channel, frequency);
  return length > 0 && length < kLineBufferSize && SendCommand(std::string(line, static_cast<std::size_t>(length)));
}

int IUhfModemModel::GetMapRxFrequency(int& hz) { return QueryNumber("MAP\r\n", hz, false); }

int IUhfModemModel::GetMapTxFrequency(int& hz) { return QueryNumber("MAP FTX\r\n", hz, false); }

int IUhfModemModel::SetHopRules(int rules) {
  if (rules < 0 || rules > 19) return 0;
  if (!EnterCommandMode(false)) return 0;
  return SendFormatted("LINK FHOP %d\r\n", rules);
}

int IUhfModemModel::GetHopRules(int& rules) { return QueryNumber("LINK FHOP\r\n", rules, true); }

int IUhfModemModel::SetRegion(int region) {
  if (region < 0 || region > 2) return 0;
  if (!SendFormatted("R2SV %d\r\n", region)) return 0;
  Sleep(50);
  if (!SendCommand("SAVE\r\n")) return 0;
  Sleep(1000);
  if (!SendCommand("BOOT\r\n")) return 0;
  Sleep(2000);
  return 1;
}

int IUhfModemModel::GetRegion(int& region) { return QueryNumber("R2SV\r\n", region, true); }

void IUhfModemModel::ApplyHoppingSetup(const std::string& power, int hopRules, const std::string& fec,
                                       const std::string& scrambling) {
  SetParameter(1, power);
  Sleep(kSetupStepWaitMs);
  SetHopRules(hopRules);
  Sleep(kSetupStepWaitMs);
  SetParameter(5, fec);
  Sleep(kSetupStepWaitMs);
  SetParameter(6, scrambling);
  Sleep(kSetupStepWaitMs);
}

void IUhfModemModel::ApplyFixedFrequencySetup(int rxHz, int txHz, const std::string& power, const std::string& fec,
                                              const std::string& scrambling) {
  SetRxFrequency(rxHz);
  Sleep(kSetupStepWaitMs);
  SetTxFrequency(txHz);
  Sleep(kSetupStepWaitMs);
  SetParameter(1, power);
  Sleep(kSetupStepWaitMs);
  SetParameter(5, fec);
  Sleep(kSetupStepWaitMs);
  SetParameter(6, scrambling);
  Sleep(kSetupStepWaitMs);
}

int IUhfModemModel::SetTransmitEnabled(bool on) {
  if (!SendCommand(on ? "GTX 1\r\n" : "GTX 0\r\n")) return 0;
  Sleep(50);
  return 1;
}

int IUhfModemModel::SetCallSign(const char* text, int enable) {
  if (enable == 0 || text == nullptr) return 0;
  const std::string sign(text);
  // The sign must fit the modem's 64-byte line, and a control character would end the line
  // early and make the rest a command of its own.
  if (sign.size() > kMaxCallSign) return 0;
  for (const char c : sign)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return 0;
  char line[kLineBufferSize];
  const int length = std::snprintf(line, sizeof line, "@TX SIGN %s\r\n", sign.c_str());
  if (length <= 0 || length >= kLineBufferSize) return 0;
  return SendCommand(std::string(line, static_cast<std::size_t>(length)));
}

void IUhfModemModel::SetLBandScrambling(const std::string& text) { SendCommand("LINK SCRAM " + text + "\r\n"); }
void IUhfModemModel::SetSignalType(const std::string& text) { SendCommand("LINK SIGTYPE " + text + "\r\n"); }
void IUhfModemModel::SetAntennaPower(const std::string& text) { SendCommand("ANTENNA POWER " + text + "\r\n"); }
void IUhfModemModel::SetLBandMessage(const std::string& text) { SendCommand("LINK MSG " + text + "\r\n"); }
std::string IUhfModemModel::GetSignalType() { return QueryText("LINK SIGTYPE\r\n"); }
std::string IUhfModemModel::GetAntennaPower() { return QueryText("ANTENNA POWER\r\n"); }
std::string IUhfModemModel::GetLBandMessage() { return QueryText("LINK MSG\r\n"); }

std::string IUhfModemModel::GetLBandFrequency() {
  if (!SendCommand("STATE FREQ\r\n")) return "0";
  Sleep(kReplyWaitMs);
  std::string text;
  ReadStream(text);
  return UhfReply::LBandFrequencyDigits(text);
}
