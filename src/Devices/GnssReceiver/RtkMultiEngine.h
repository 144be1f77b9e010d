#pragma once
// The state of the board's RTK engines for the RTK engine screens: while such a screen is shown
// the board is asked for "mu" once a second, and the engine records of the latest "mu" are kept
// with their arrival time, so that the screen can tell how old they are. The records stay raw
// 23-byte values here; the screens decode their fields.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "ReceiverConnection/IReceiverModel.h"
#include "ReceiverServices/KezRtkFlagsListener.h"

namespace WQRM {

using RtkEngineRecord = std::array<char, 23>;

// Receives "mu" on the command port's reading thread and keeps its records.
class Listener_mu : public IGnssMessageListener {
 public:
  static constexpr std::size_t kRecordSize = sizeof(RtkEngineRecord);

  explicit Listener_mu(std::function<std::int64_t()> nowMs) : nowMs_(std::move(nowMs)) {}

  int Register(const ReceiverModelPtr& model);
  void Unregister(const ReceiverModelPtr& model);
  // "em,,{/msg/bwx/mu:PERIOD}" on the port that hears it; the records are dropped first.
  bool StartOutput(const ReceiverModelPtr& model, double periodSeconds);
  void StopOutput(const ReceiverModelPtr& model);
  void OnMessage(const boost::intrusive_ptr<IGnssMessage>& message) override;

  bool GetRecords(std::vector<RtkEngineRecord>& out);
  int GetAge();
  void Clear();

 private:
  std::function<std::int64_t()> nowMs_;
  std::mutex lock_;
  bool hasData_ = false;
  std::vector<RtkEngineRecord> records_;
  std::int64_t arrivalMs_ = 0;
};

// The flag statistics while an engines screen is shown: the counting listener on the command
// port's epochs and the board messages it reads.
class RtkFlagsMonitor {
 public:
  // Switches the flag messages on (true) or off; answers the manager's result.
  using MessageSwitch = std::function<int(bool)>;

  RtkFlagsMonitor(ReceiverModelPtr model, MessageSwitch messages)
      : model_(std::move(model)), messages_(std::move(messages)) {}
  ~RtkFlagsMonitor();
  RtkFlagsMonitor(const RtkFlagsMonitor&) = delete;
  RtkFlagsMonitor& operator=(const RtkFlagsMonitor&) = delete;

  // False when the engine count cannot be read, the listener is refused or the messages are not
  // switched on.
  bool SwitchOn();
  bool SwitchOff();
  KezRtkFlagsListener* GetListener() { return listener_.get(); }
  bool SwitchMessages(bool on) { return messages_ && messages_(on) == 1; }

 private:
  ReceiverModelPtr model_;
  MessageSwitch messages_;
  std::unique_ptr<KezRtkFlagsListener> listener_;
};

class RtkMultiEngine {
 public:
  explicit RtkMultiEngine(std::function<std::int64_t()> nowMs) : listener_(std::move(nowMs)) {}
  ~RtkMultiEngine();
  RtkMultiEngine(const RtkMultiEngine&) = delete;
  RtkMultiEngine& operator=(const RtkMultiEngine&) = delete;

  void SetReceiverModel(ReceiverModelPtr model) { model_ = std::move(model); }
  void RegisterListener();
  void UnregisterListener();
  // False without a model, with a model that is not connected or when the board refuses "em".
  bool Start(double periodSeconds);
  bool StartDefault() { return Start(1.0); }
  void Stop();
  void StopDefault() { Stop(); }

  // The records of the last "mu"; false (and `out` untouched) while none are held.
  bool GetEngineRecords(std::vector<RtkEngineRecord>& out) { return listener_.GetRecords(out); }
  // Milliseconds since the held records arrived; 0 when none are held.
  int GetRecordsAge() { return listener_.GetAge(); }
  void ClearRecords() { listener_.Clear(); }

  // How the monitor switches the flag messages (the receiver object gives its manager's).
  void SetFlagMessageSwitch(RtkFlagsMonitor::MessageSwitch messages) { messages_ = std::move(messages); }
  // On: creates the monitor once (a second call changes nothing); off: removes it.
  bool SetRtkFlagsMonitor(bool on);
  // False while the monitor is off.
  bool GetRtkFlags(std::vector<RtkFlagCounters>& out);
  // Starts the counts again; when none had arrived yet the messages are asked for once more.
  void ResetRtkFlags();
  bool IsRtkFlagsMonitorOn() const { return monitor_ != nullptr; }

  // The names the engine statistics screen uses for the same monitor.
  bool EnableFlagCounting(bool on) { return SetRtkFlagsMonitor(on); }
  bool GetFlagCounters(std::vector<RtkFlagCounters>& out) { return GetRtkFlags(out); }
  void ResetFlagCounters() { ResetRtkFlags(); }

 private:
  // Destroyed in reverse: the monitor (its listener off the model) first, then the "mu"
  // listener, then the model reference.
  ReceiverModelPtr model_;
  RtkFlagsMonitor::MessageSwitch messages_;
  Listener_mu listener_;
  std::unique_ptr<RtkFlagsMonitor> monitor_;
};

}  // namespace WQRM
