#pragma once
// The GPRS packet-data link of the built-in GSM module over the platform's dial-up networking:
// prepares the entry "GPRS" from the SIM profile's values, dials it on the worker "GPRSNetwork",
// reports the link's state as text and hangs it up.

#include "DialUp/IDialUp.h"
#include "Utils/Threads/IRunnable.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>

namespace Util {
class Thread;
}

namespace Gprs {

class GprsRasDialer : public IRunnable {
 public:
  static constexpr const char* kEntryName = "GPRS";
  static constexpr unsigned kBaseOptions = 0x400208;
  static constexpr unsigned kProhibitPap = 0x40000;
  static constexpr unsigned kProhibitChap = 0x80000;

  // device: the GSM module's tty (its port map entry).
  GprsRasDialer(std::shared_ptr<Host::DialUp::IDialUp> dialUp, std::string device);
  ~GprsRasDialer() override;

  // The entry dials "*99***1#". Checks the values first: an access point name other than empty
  // or 1-62 of "A-Z a-z 0-9 . -", a context id other than 1-3 digits, or a user name or password
  // with a control character, a double quote or a backslash (each could end the modem command,
  // the chat script's string or the option file's quotes) is refused (false, logged without the
  // value) and nothing is prepared.
  bool SetupEntry(std::wstring user, std::wstring password, std::wstring pdpId, std::wstring apn, bool papEnabled,
                  bool chapEnabled);
  // Starts the dial on the worker and returns at once.
  bool StartDial();
  // Asks the worker to stop and waits for it: a dial once started runs to its end, and its link,
  // when it came up, stays for Disconnect.
  void StopDial();
  // The dial itself (the worker's body): the pause, then the dial whatever stop was asked; true
  // when the link came up.
  void Run() override;
  bool RunDial();
  // False when no link is active. Else asks the worker to stop, hangs the active links up (which
  // ends a dial under way, counted as a failed dial) and waits for the worker; true. The
  // dialer's own link that went down by itself is hung up as well (its process reaped).
  bool Disconnect();
  bool IsConnected();
  std::wstring GetStatusText();

  unsigned GetEntryOptions();
  bool SetEntryOption(unsigned mask, bool enabled);
  bool IsPapAllowed() { return (GetEntryOptions() & kProhibitPap) == 0; }
  bool IsChapAllowed() { return (GetEntryOptions() & kProhibitChap) == 0; }

  int GetFailedDials() const { return failedDials_.load(); }
  Host::DialUp::LinkHandle GetHandle() const { return handle_.load(); }
  // The pause before a dial (1000 ms); tests shorten it.
  void SetDialDelay(std::chrono::milliseconds delay) { dialDelay_ = delay; }

 private:
  bool WriteEntry();

  const std::shared_ptr<Host::DialUp::IDialUp> dialUp_;
  const std::string device_;
  std::mutex lock_;  // the entry and the credentials
  Host::DialUp::DialEntry entry_;
  bool prepared_ = false;
  std::string user_;
  std::string password_;  // held in memory only, for the next dial
  std::atomic<Host::DialUp::LinkHandle> handle_{0};
  std::atomic<int> failedDials_{0};
  std::chrono::milliseconds dialDelay_{1000};
  std::unique_ptr<Util::Thread> worker_;
};

}  // namespace Gprs
