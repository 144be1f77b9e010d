#pragma once
// The state of the board's RTK engines for the RTK engine screens: while such a screen is shown
// the board is asked for "mu" once a second, and the engine records of the latest "mu" are kept
// with their arrival time, so that the screen can tell how old they are. The records stay raw
// 23-byte values here; the screens decode their fields.

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "ReceiverConnection/IReceiverModel.h"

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

class RtkMultiEngine {
 public:
  explicit RtkMultiEngine(std::function<std::int64_t()> nowMs) : listener_(std::move(nowMs)) {}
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

 private:
  // The listener goes before the model reference is released.
  ReceiverModelPtr model_;
  Listener_mu listener_;
};

}  // namespace WQRM
