#pragma once
// The L-band corrections receiver: its settings reach the module as command lines written
// through the current UHF modem's model, each inside one command exchange of the UHF modem. While
// the UHF modem takes its firmware the command is dropped with a log line.

#include <functional>
#include <memory>
#include <string>

class WQUhfModem;

class WQLBandModem {
 public:
  using ModemSource = std::function<std::shared_ptr<WQUhfModem>()>;

  explicit WQLBandModem(ModemSource modem) : modem_(std::move(modem)) {}
  virtual ~WQLBandModem() = default;
  WQLBandModem(const WQLBandModem&) = delete;
  WQLBandModem& operator=(const WQLBandModem&) = delete;

  // Nothing is sent without a modem; while the modem installs firmware the command is dropped
  // with a log line.
  void SetFrequency(int hz);
  // The id in lower-case hexadecimal ("LINK SCRAM 1a").
  void SetLinkId(int id);
  void SetSignalType(const std::string& type);
  void SetAntennaPower(const std::string& onOff);
  void SetMessage(const std::string& message);

  // "4800 bps" ... "300 bps" to the signal types 1 to 5; 0 for any other text.
  static int SignalTypeFromRate(const std::wstring& rate);

 private:
  template <class Send>
  void Command(const char* name, int finishingParameter, Send send);

  ModemSource modem_;
};
