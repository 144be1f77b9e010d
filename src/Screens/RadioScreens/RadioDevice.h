#pragma once
// What the radio screens ask of the correction radio: its type, the external radio's model code,
// the channel spacing and region it holds, the frequency and its save flag, the sweep of the
// analyzer and the link's status. The program's device manager answers by default; tests install their own.
//
// The calls marked "blocking" talk to the radio and return when it has answered (or timed out).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace RadioScreens {

// 1 internal UHF, 2 FQ915, 3 L-band, 4 external radio.
constexpr int kInternalUhf = 1;
constexpr int kFq915 = 2;
constexpr int kLBand = 3;
constexpr int kExternalRadio = 4;

struct RadioLinkStatus {
  int linkMode = 0;  // 0 idle, 1 receiving, 2 transmitting
  bool testSignalOn = false;
  std::string testSignalName = "None";
  int connectionType = 0;  // 2: received corrections come from the UHF modem
  // Link quality, delay, received, lost, base station id, distance; empty when unknown.
  std::vector<std::string> linkQuality;
  // The signal level ("-75 dBm") and, for the internal radio, the bit-error text.
  std::vector<std::string> signal;
  std::int64_t bytesSent = 0;
};

class IRadioDevice {
 public:
  virtual ~IRadioDevice() = default;

  virtual int GetModemType() = 0;
  // The external radio's model code from its information reply; 0 before a reply.
  virtual int GetRadioTypeCode() = 0;
  virtual double GetChannelSpacing() = 0;
  // The FQ915 module's region (1 USA).
  virtual int GetRegionCode() = 0;
  virtual RadioLinkStatus GetLinkStatus() = 0;

  // Blocking: the external radio back to data mode ("\r\nDATAMODE\r" alone, no command-mode entry
  // before it). The UHF screen makes it on the GUI thread as it is left, before the next screen
  // sends anything.
  virtual void ReturnToDataMode() = 0;
  // Hands the frequency (Hz, decimal) to the modem's own worker, which programs the radio; returns
  // at once.
  virtual void SetFrequency(const std::string& hz) = 0;
  // The frequency-save flag of the modem of a type: set when a frequency is chosen for it, cleared
  // by the External UHF screen's tick.
  virtual bool IsSavingFrequency(int modemType) = 0;
  virtual void SetSavingFrequency(int modemType, bool on) = 0;
  // Blocking: starts a sweep; the radio's text then comes through ReadScanText.
  virtual bool StartScan(std::uint32_t start, std::uint32_t stop, std::uint32_t step) = 0;
  virtual std::string ReadScanText() = 0;
  // Blocking: holds the radio out of data mode for the analyzer (the modem's poll stays away).
  virtual void HoldForService() = 0;
  // Blocking: asks the radio into command mode again (the internal radio's sweep that gave no
  // text yet).
  virtual void SwitchToCommandMode() = 0;
  // Blocking: ends the analyzer's hold of the radio (the modem idle again), switches the radio
  // module off and, after the pause the module needs, on again when `backOn` says so then.
  virtual void EndScan(const std::function<bool()>& backOn) = 0;
};

// Null restores the program's device manager.
void SetRadioDevice(std::shared_ptr<IRadioDevice> device);
IRadioDevice& GetRadioDevice();

// Runs blocking device work on the long-task queue (at once where the program has none). The
// result, when there is one, comes back through PostToGui.
void RunDeviceWork(std::function<void()> work);
// Runs the function on the GUI thread after the current command.
void PostToGui(std::function<void()> work);

}  // namespace RadioScreens
