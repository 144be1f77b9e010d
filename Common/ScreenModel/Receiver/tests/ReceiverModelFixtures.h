#pragma once
// Small stand-ins for the receiver models' tests: an epoch made of satellite records, and a
// receiver link that records what the models ask of the board.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Epochs/IEpoch.h"
#include "ReceiverData/Epochs/SatelliteRecord.h"
#include "MapAccess/ReceiverServices.h"
#include "ScreenModel/Receiver/EnvironmentAnalyzerModel.h"
#include "ScreenModel/Receiver/ReceiverLink.h"

namespace ReceiverModelsTest {

struct Sat {
  int system = 1;
  int number = 1;
  unsigned snrL1 = 40;
  std::uint16_t lockL1 = 100;
  unsigned snrL2 = 35;
  std::uint16_t lockL2 = 100;
  bool valid = true;
};

class SatelliteSet : public WQRM::ISatelliteCollection {
 public:
  int AddRef() override { return ++references_; }
  int Release() override {
    const int left = --references_;
    if (left == 0) delete this;
    return left;
  }
  int GetCount() const override { return static_cast<int>(satellites_.size()); }
  const WQRM::GnssSatellite* GetItem(int index) const override {
    return index >= 0 && index < GetCount() ? satellites_[static_cast<std::size_t>(index)].get() : nullptr;
  }
  std::vector<WQRM::SatellitePtr> satellites_;

 private:
  std::atomic<int> references_{0};
};

class FakeEpoch : public WQRM::IEpoch {
 public:
  explicit FakeEpoch(const std::vector<Sat>& sats) : set_(new SatelliteSet) {
    for (const Sat& s : sats) {
      WQRM::SatellitePtr record = WQRM::SatelliteRecord::Acquire();
      record->SetSystem(s.system);
      if (s.system == WQRM::kSystemGlonass)
        record->SetSlotNumber(static_cast<std::uint8_t>(s.number));
      else
        record->SetNumberOrChannel(static_cast<std::int16_t>(s.number));
      record->SetKind(s.valid ? 1 : 0);
      record->SetCn0(0, static_cast<std::uint8_t>(s.snrL1));
      record->SetCn0(1, static_cast<std::uint8_t>(s.snrL1));
      record->SetCn0(2, 30);
      record->SetCn0(3, static_cast<std::uint8_t>(s.snrL2));
      record->SetCn0(4, 31);
      record->SetCycleSlipsL1(s.lockL1);
      record->SetCycleSlipsL2(s.lockL2);
      set_->satellites_.push_back(record);
    }
  }
  int AddRef() override { return ++references_; }
  int Release() override {
    const int left = --references_;
    if (left == 0) delete this;
    return left;
  }
  int GetMessageCount() override { return 0; }
  void GetMessage(boost::intrusive_ptr<WQRM::IGnssMessage>& out, int) override { out.reset(); }
  void GetRecord(boost::intrusive_ptr<WQRM::IEpochRecord>& out) override { out.reset(); }
  boost::intrusive_ptr<WQRM::IEpochSolution> GetSolution() override { return nullptr; }
  boost::intrusive_ptr<WQRM::ISatelliteCollection> GetSatellites() override { return set_; }

 private:
  boost::intrusive_ptr<SatelliteSet> set_;
  std::atomic<int> references_{0};
};

inline boost::intrusive_ptr<WQRM::IEpoch> MakeEpoch(const std::vector<Sat>& sats) {
  return boost::intrusive_ptr<WQRM::IEpoch>(new FakeEpoch(sats));
}

// Records every request as a line: "add", "remove", "em SC,S2", "dm SC,S2", "set PATH VALUE",
// "read PATH". Reads answer from `values`; writes of a path in `refused` fail.
class RecordingLink : public SCREEN_MODEL::IReceiverLink {
 public:
  void AddEpochListener(WQRM::IEpochListener* listener) override {
    std::lock_guard<std::mutex> guard(lock_);
    log_.push_back("add");
    listeners_.insert(listener);
  }
  void RemoveEpochListener(WQRM::IEpochListener* listener) override {
    // As the receiver model does: never while a delivery to the listener runs.
    std::lock_guard<std::mutex> deliveries(deliveryLock_);
    std::lock_guard<std::mutex> guard(lock_);
    log_.push_back("remove");
    listeners_.erase(listener);
  }
  int SwitchMessages(const MessageList& messages, bool on) override {
    std::string line = on ? "em " : "dm ";
    for (const MessageEntry& entry : messages.Entries())
      line += (line.size() > 3 ? "," : "") + entry.name;
    std::lock_guard<std::mutex> guard(lock_);
    log_.push_back(line);
    return 1;
  }
  bool SetParameter(const std::string& path, const std::string& value) override {
    std::lock_guard<std::mutex> guard(lock_);
    log_.push_back("set " + path + " " + value);
    return refused.count(path) == 0;
  }
  bool ReadParameter(const std::string& path, std::string& value) override {
    std::lock_guard<std::mutex> guard(lock_);
    log_.push_back("read " + path);
    value.clear();
    for (const auto& entry : values)
      if (entry.first == path) {
        value = entry.second;
        return true;
      }
    return false;
  }
  bool IsCommandPortConnected() override { return connected; }
  boost::intrusive_ptr<WQRM::IEpoch> GetLastEpoch() override { return lastEpoch; }

  // Hands the epoch to every registered listener, as the receiver's epoch thread does.
  void Deliver(const boost::intrusive_ptr<WQRM::IEpoch>& epoch) {
    std::lock_guard<std::mutex> deliveries(deliveryLock_);
    std::set<WQRM::IEpochListener*> members;
    {
      std::lock_guard<std::mutex> guard(lock_);
      members = listeners_;
    }
    for (WQRM::IEpochListener* listener : members) listener->OnEpoch(epoch);
  }
  std::vector<std::string> Log() {
    std::lock_guard<std::mutex> guard(lock_);
    return log_;
  }
  std::size_t ListenerCount() {
    std::lock_guard<std::mutex> guard(lock_);
    return listeners_.size();
  }

  std::vector<std::pair<std::string, std::string>> values;
  std::set<std::string> refused;
  bool connected = true;
  boost::intrusive_ptr<WQRM::IEpoch> lastEpoch;

 private:
  std::mutex lock_;
  std::mutex deliveryLock_;
  std::vector<std::string> log_;
  std::set<WQRM::IEpochListener*> listeners_;
};

// Installs a receiver link as the device's receiver for the map access's parameter batches
// while it lives, as the program installs its receiver over the device manager. The link is
// looked up at every call (a test may put a new one in place).
class InstalledReceiverServices : public MapAccess::IReceiverServices {
 public:
  explicit InstalledReceiverServices(std::function<SCREEN_MODEL::IReceiverLink*()> link) : link_(std::move(link)) {
    MapAccess::SetReceiverServices(this);
  }
  ~InstalledReceiverServices() override { MapAccess::SetReceiverServices(nullptr); }
  InstalledReceiverServices(const InstalledReceiverServices&) = delete;
  InstalledReceiverServices& operator=(const InstalledReceiverServices&) = delete;

  bool SetParameter(const std::string& path, const std::string& value) override {
    SCREEN_MODEL::IReceiverLink* link = link_();
    return link != nullptr && link->SetParameter(path, value);
  }
  // A spectrum test asks the receiver's identification once; a measurement asks its snapshot.
  std::string Identification() override {
    ++identifications;
    return std::string();
  }
  std::shared_ptr<const MapAccess::IFSpectrumSnapshot> SpectrumSnapshot() override {
    ++snapshots;
    return nullptr;
  }
  std::shared_ptr<const MapAccess::SignalStatistics> Statistics() override { return nullptr; }

  std::atomic<int> identifications{0};
  std::atomic<int> snapshots{0};

 private:
  std::function<SCREEN_MODEL::IReceiverLink*()> link_;
};

// The analyzer's receiver and service factory as the program installs them, removed at the end.
class InstalledAnalyzerParts {
 public:
  InstalledAnalyzerParts(std::shared_ptr<SCREEN_MODEL::IReceiverLink> receiver,
                         SCREEN_MODEL::MeasurementServiceFactory factory) {
    SCREEN_MODEL::SetEnvironmentAnalyzerReceiver(std::move(receiver));
    SCREEN_MODEL::SetEnvironmentMeasurementServiceFactory(std::move(factory));
  }
  ~InstalledAnalyzerParts() {
    SCREEN_MODEL::SetEnvironmentMeasurementServiceFactory({});
    SCREEN_MODEL::SetEnvironmentAnalyzerReceiver(nullptr);
  }
  InstalledAnalyzerParts(const InstalledAnalyzerParts&) = delete;
  InstalledAnalyzerParts& operator=(const InstalledAnalyzerParts&) = delete;
};

}  // namespace ReceiverModelsTest
