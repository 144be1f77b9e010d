#pragma once
// The receiver side of the end-to-end tests: the simulated board's stream parsed into epochs on
// the parser's thread, and a small stand-in for the receiver model over the simulator.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>

#include "ReceiverData/Epochs/Epoch.h"
#include "ReceiverData/Epochs/EpochSource.h"
#include "ReceiverData/Input/ParserSettings.h"
#include "ReceiverData/Messages/GnssMessage.h"
#include "ReceiverData/Messages/ParsedMessageInfo.h"
#include "ReceiverData/Runtime/IParsedMessageSink.h"
#include "ReceiverData/Runtime/ReceiverStreamParser.h"
#include "Simulator.h"
#include "Survey/SurveyPorts.h"
#include "Utils/Receiver/GeodeticPosition.h"

namespace SurveyTest {

// Parsed messages -> epochs -> the registered listener, on the parser's thread.
class EpochSplitter : public IParsedMessageSink {
 public:
  WQRM::IGnssMessage* CreateMessage(ParsedMessageInfo* record) override { return WQRM::GnssMessage::Create(*record); }
  int Dispatch(WQRM::IGnssMessage* message) override {
    boost::intrusive_ptr<WQRM::IGnssMessage> held(message);
    if (!epoch_) {
      epoch_ = WQRM::Epoch::Acquire();
      epoch_->SetSource(&source_);
    }
    epoch_->AddMessage(held);
    if (std::string(message->GetId()) != "::") return 1;
    boost::intrusive_ptr<WQRM::IEpoch> done(epoch_.get());
    epoch_.reset();
    {
      // Unregistering waits for an epoch in flight, so a listener is never called after it left.
      std::lock_guard<std::mutex> calling(callLock_);
      if (listener_ != nullptr) listener_->OnEpoch(done);
    }
    {
      std::lock_guard<std::mutex> hold(lock_);
      ++epochs_;
    }
    changed_.notify_all();
    return 1;
  }
  bool WaitForEpochs(int count) {
    std::unique_lock<std::mutex> hold(lock_);
    return changed_.wait_for(hold, std::chrono::seconds(20), [&] { return epochs_ >= count; });
  }
  int Count() {
    std::lock_guard<std::mutex> hold(lock_);
    return epochs_;
  }
  void SetListener(WQRM::IEpochListener* listener) {
    std::lock_guard<std::mutex> calling(callLock_);
    listener_ = listener;
  }
  void RemoveListener(WQRM::IEpochListener* listener) {
    std::lock_guard<std::mutex> calling(callLock_);
    if (listener_ == listener) listener_ = nullptr;
  }

 private:
  std::mutex callLock_;
  WQRM::IEpochListener* listener_ = nullptr;
  WQRM::EpochSource source_;
  boost::intrusive_ptr<WQRM::Epoch> epoch_;
  std::mutex lock_;
  std::condition_variable changed_;
  int epochs_ = 0;
};

// "{name,lat,lon,height}" with decimal degrees.
inline bool ParseDecimal(const std::string& text, Util::GeodeticPosition& out) {
  char name[64] = {};
  double lat = 0, lon = 0, h = 0;
  if (std::sscanf(text.c_str(), "{%63[^,],%lf,%lf,%lf}", name, &lat, &lon, &h) != 4) return false;
  out = Util::GeodeticPosition(name, lat, lon, h);
  return true;
}

class SimulatedReceiver : public SURVEY::IReceiverAccess {
 public:
  SimulatedReceiver(GnssSim::Simulator* sim, EpochSplitter* splitter) : sim_(sim), splitter_(splitter) {}
  void RegisterEpochListener(WQRM::IEpochListener* l) override { splitter_->SetListener(l); }
  void UnregisterEpochListener(WQRM::IEpochListener* l) override { splitter_->RemoveListener(l); }
  int GetAntennaInput() override { return 1; }
  double GetEpochIntervalSeconds() override { return 0.2; }
  std::string GetInternalAntennaName() override { return "SIM"; }
  bool ReadParameter(const std::string& path, std::string& value, int) override {
    if (sim_ == nullptr) return false;
    value = sim_->Parameter(path);
    // The board writes positions with hemisphere, degrees, minutes and seconds; the simulator
    // writes decimal degrees, so the stand-in gives the survey the board's form.
    Util::GeodeticPosition decimal;
    if (path.find("/geo") != std::string::npos && ParseDecimal(value, decimal))
      value = decimal.ToText();
    return !value.empty();
  }

 private:
  GnssSim::Simulator* sim_;
  EpochSplitter* splitter_;
};

// The program's standard set, every message once per epoch at 5 Hz.
const char kStandardSet1[] =
    "%1%em,,{/msg/bwx/RT:0.02,/msg/bwx/RD,/msg/bwx/SI,/msg/bwx/NN:0.02,/msg/bwx/EL:0.02,/msg/bwx/AZ:0.02,/msg/bwx/EC:0.02,"
    "/msg/bwx/E1:0.02,/msg/bwx/E2:0.02,/msg/bwx/E3:0.02,/msg/bwx/E5:0.02,/msg/bwx/SS:0.02,/msg/bwx/PS:0.02}\n";
const char kStandardSet2[] =
    "%2%em,,{/msg/bwx/SP:0.02,/msg/bwx/PG:0.02,/msg/bwx/VG:0.02,/msg/bwx/DO:0.02,/msg/bwx/DC:0.02,/msg/bwx/DP:0.02,"
    "/msg/bwx/SG:0.02,/msg/nmea/ZDA:0.02,/msg/nmea/GGA:0.02,/msg/bwx/GT:0.02,/msg/bwx/DL:0.02,/msg/bwx/PV:0.02}\n";
const char kStandardSet3[] = "%3%em,,{/msg/bwx/gs:0.02,/msg/bwx/ns:0.02,/msg/bwx/ET:0.02}\n";

inline boost::intrusive_ptr<ReceiverStreamParser> StartParser(EpochSplitter& splitter) {
  boost::intrusive_ptr<ReceiverStreamParser> front(CreateReceiverStreamParser(), false);
  EXPECT_TRUE(front->Start(&splitter));
  ParserSettings::SetReadWait(5);
  for (int i = 0; i < front->GetDetectors()->GetDetectorCount(); ++i)
    front->GetDetectors()->SetDetectorAcceptUnknownIds(i, 1);
  return front;
}

}  // namespace SurveyTest
