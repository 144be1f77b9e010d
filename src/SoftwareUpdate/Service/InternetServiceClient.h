#pragma once
// Whether the Internet is reachable now, answered on a thread of its own ("CmdHnd_InetClient")
// so the caller never blocks: each check ends with a module event (type 6: 0 reachable,
// 1 not reachable) and system-state parameter 27 (1 or 0). The probe is a TCP connect with a
// deadline to the address of a setting.

#include "Core/Modules/ModuleEvents.h"
#include "Utils/Commands/CommandHandler.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

extern const char* const kInternetProbeSettingId;  // "Stng/Support/UpdateFirmware/ProbeAddress"

// True when a TCP connection to "host:port" is made within the deadline.
bool ProbeTcpConnect(const std::string& address, std::chrono::milliseconds deadline);

class InternetServiceClient : public ModuleEventEmitter {
 public:
  static constexpr const char* kThreadName = "CmdHnd_InetClient";
  static constexpr int kQueueLimit = 10;
  static constexpr int kReachableParameter = 27;

  class ModuleEvent : public Deprecated_CModuleEvent {
   public:
    explicit ModuleEvent(int value) : Deprecated_CModuleEvent(kInternetClientModuleType), value_(value) {}
    int GetValue() const { return value_; }

   private:
    int value_;
  };

  using Probe = std::function<bool()>;
  using SetParameter = std::function<void(int id, int value)>;

  // With no probe given, the address of the setting (default: the update service's host, port
  // 443) is connected to within five seconds.
  explicit InternetServiceClient(SetParameter setParameter, Probe probe = Probe());
  ~InternetServiceClient() override;

  // 0 queued, 1 when a check is queued or running already.
  int RequestCheck(int code);
  void CheckNow() { RequestCheck(0); }
  Util::CommandHandler& GetCommandHandler() { return *handler_; }

 protected:
  virtual void Process();

 private:
  void CheckConnection();
  bool IsInternetReachable();

  SetParameter setParameter_;
  Probe probe_;
  std::unique_ptr<Util::CommandHandler> handler_;
  int code_ = 0;
};
