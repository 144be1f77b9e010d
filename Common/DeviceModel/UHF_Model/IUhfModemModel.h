#pragma once
// The UHF radio modem model behind the modem device object: the modem's port wrapped in the
// private stream "uhfPrivDS" (payload in data mode, text commands in command mode), the three
// ways a command's reply is read, and the radio link commands every variant shares. Variants:
// ReceiverUhfModemModel (through the GNSS board), UhfModemModel (plain command language),
// Fq915UhfModemModel and LBandUhfModemModel.
//
// No lock of its own: the device object serialises its callers. Every fixed wait goes through
// the sleeper handed to the constructor.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Utils/Buffers/BoundedSynchBuffer.h"
#include "Utils/Buffers/BufferDataAdapters.h"
#include "Utils/Ports/BasicPort.h"
#include "Utils/Ports/PortDataAdapters.h"
#include "Utils/Streams/CDataStream.h"
#include "Utils/Time/Sleeper.h"

namespace WQRM {
class IReceiverModel;
}

class IUhfModemModel {
 public:
  static constexpr int kBufferSize = 10240;
  static constexpr int kReadWindowMs = 100;
  static constexpr int kReplyWaitMs = 100;
  // "@TX SIGN " and the line end leave this much of the 64-byte line for the call sign.
  static constexpr std::size_t kMaxCallSign = 52;

  explicit IUhfModemModel(BasicPort* port, Util::ISleeper& sleeper = Util::DefaultSleeper());
  virtual ~IUhfModemModel();
  IUhfModemModel(const IUhfModemModel&) = delete;
  IUhfModemModel& operator=(const IUhfModemModel&) = delete;

  virtual int GetParameter(int id, std::string& out) = 0;
  virtual int SetParameter(int id, const std::string& value) = 0;
  virtual int EnterCommandMode(bool direct) = 0;
  virtual int LeaveCommandMode(bool direct) = 0;
  virtual std::string GetInfo(std::string& out, int item) = 0;
  virtual std::string ReadSpectrumText(std::string& out) = 0;
  virtual std::string GetChannelMap(std::string& out) = 0;
  virtual int SetCallSign(const char* text, int enable);
  virtual int MapChannel(int channel, int frequency);
  virtual int GetStatusLines(std::vector<std::string>& lines, int count) = 0;
  virtual int CheckFirmwareFile(int) { return 1; }
  virtual int InstallFirmware(const std::string& path) = 0;
  virtual int FinishFirmwareInstall() { return 1; }
  virtual int ProbeCommandPort() = 0;
  virtual int StartSpectrumScan() = 0;
  virtual void SetScanRange(int start, int stop, int step);

  // Port and stream.
  void EnsurePortOpen();
  bool ClosePort();
  Util::IExtDataStream* GetDataStream();
  bool SendCommand(const std::string& line);
  // The GNSS board's receiver model (the board-driven variant's only way to the radio); the new
  // one is referenced before the old one is let go.
  void SetReceiverModel(boost::intrusive_ptr<WQRM::IReceiverModel> model);
  void SetFq915Timing(int commandSwitchingMs, int rssiReadingMs);

  // Through the GNSS board (only the board-driven variant has a receiver model).
  bool SetReceiverModemMode(bool on);
  bool SetTestSignal(bool on);
  bool ReadTransmittedBytes(std::string& out);

  // Link parameters.
  int SetFrequency(int hz);
  int SetPowerLevel(int level);
  int SetProtocol(int protocol);
  int SetModulation(int modulation);
  int SetChannelSpacing(double khz);
  int SetFec(int on);
  int SetScrambling(int on);
  int SetEotCharacter(const std::string& text);
  int DeleteChannelMap();
  // Frequencies and channel map.
  int SetRxFrequency(int hz);
  int SetTxFrequency(int hz);
  int GetMapRxFrequency(int& hz);
  int GetMapTxFrequency(int& hz);
  // The frequency-hopping module.
  int SetHopRules(int rules);
  int GetHopRules(int& rules);
  int SetRegion(int region);
  int GetRegion(int& region);
  void ApplyHoppingSetup(const std::string& power, int hopRules, const std::string& fec, const std::string& scrambling);
  void ApplyFixedFrequencySetup(int rxHz, int txHz, const std::string& power, const std::string& fec,
                                const std::string& scrambling);
  int SetTransmitEnabled(bool on);
  // The L-band receiver of the modem.
  void SetLBandScrambling(const std::string& text);
  void SetSignalType(const std::string& text);
  void SetAntennaPower(const std::string& text);
  void SetLBandMessage(const std::string& text);
  std::string GetSignalType();
  std::string GetAntennaPower();
  std::string GetLBandMessage();
  std::string GetLBandFrequency();

  // Clear-to-send of the modem's line; by default the port connection's modem status. A pty has
  // no modem lines, so tests put a double here.
  void SetClearToSendSource(std::function<bool()> source) { clearToSend_ = std::move(source); }
  bool IsClearToSend();

  // While on, what entering command mode reads goes to the next ReadSpectrumText instead of
  // being dropped: while the analyzer holds the radio, an exchange of another thread that begins
  // between the scan command and the analyzer's read would take the sweep away with it.
  void KeepEntryText(bool keep);

  int GetCommandSwitchingMs() const { return commandSwitchingMs_; }
  int GetRssiReadingMs() const { return rssiReadingMs_; }
  int GetScanStart() const { return scanStart_; }
  int GetScanStop() const { return scanStop_; }
  int GetScanStep() const { return scanStep_; }

 protected:
  // Reply forms: numeric with and without read check, and text (default "0").
  bool QueryNumber(const std::string& line, int& value, bool readCheck);
  std::string QueryText(const std::string& line);
  // One read of the private stream (or, direct, of the port itself) as text; false when nothing
  // arrived.
  bool ReadStream(std::string& text, int timeoutMs = kReadWindowMs);
  bool ReadPort(std::string& text, int timeoutMs = kReadWindowMs);
  bool WriteTo(bool direct, const std::string& bytes);
  bool ReadFrom(bool direct, std::string& text, int timeoutMs = kReadWindowMs);
  // A line with one number, formatted into the modem's 64-byte line.
  bool SendFormatted(const char* format, int value);
  // One parameter of the GNSS board through the receiver model: the reply text lands in `out`
  // only when the board answered; false without a receiver model, on a refusal or a time-out.
  bool ReadBoardParameter(const std::string& path, std::string& out, int timeoutMs);
  bool WriteBoardParameter(const std::string& path, const std::string& value, int timeoutMs);
  void Sleep(int ms) { sleeper_.SleepMs(ms); }
  // What entering command mode read: dropped, or kept while KeepEntryText is on.
  void DropEntryText(const std::string& text);
  // The text kept so far, which is emptied.
  std::string TakeEntryText();

  // The private stream reads from the internal buffer and writes into the hold buffer until
  // the returned guard goes; then the port ends come back.
  class Diversion;
  std::unique_ptr<Diversion> DivertStream();

  BasicPort* port_;
  Util::ISleeper& sleeper_;
  boost::intrusive_ptr<WQRM::IReceiverModel> receiver_;
  int commandSwitchingMs_ = 100;
  int rssiReadingMs_ = 50;
  int scanStart_ = 850000000;
  int scanStop_ = 990000000;
  int scanStep_ = 50000;
  // Payload that arrived while the stream was diverted; the stream's reader hands it out before
  // it reads the port again.
  Util::BoundedSynchBuffer internalBuffer_{kBufferSize};
  // What the stream's writers sent meanwhile (never turned back into received payload).
  Util::BoundedSynchBuffer holdBuffer_{kBufferSize};

 private:
  class PortReader;
  std::unique_ptr<PortReader> portReader_;
  Util::DataDestination<BasicPort> portWriter_;
  Util::DataSource<Util::IBuffer> bufferReader_;
  Util::DataDestination<Util::IBuffer> bufferWriter_;
  std::unique_ptr<Util::CDataStream> stream_;
  std::function<bool()> clearToSend_;
  // The entry's text is kept by the exchange's thread and taken by the analyzer's.
  std::mutex entryLock_;
  bool keepEntry_ = false;
  std::string entryText_;
};

class IUhfModemModel::Diversion {
 public:
  explicit Diversion(IUhfModemModel& model);
  ~Diversion();
  Diversion(const Diversion&) = delete;
  Diversion& operator=(const Diversion&) = delete;

 private:
  IUhfModemModel& model_;
};
