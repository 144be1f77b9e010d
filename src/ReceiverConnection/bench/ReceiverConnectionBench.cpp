// Command round trips against the simulated board over a pseudo-terminal and a "sharedmem"
// channel, and epochs through the dispatcher and the epoch assembler.

#include "ReceiverConnection/MessageDispatcher.h"
#include "ReceiverConnection/PortOpening.h"
#include "ReceiverConnection/ReceiverLink.h"
#include "ReceiverData/Messages/GnssMessage.h"
#include "ReceiverData/Messages/ParsedMessageInfo.h"
#include "Simulator.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>

namespace {

// Times two paths: a print command sent over a link and answered by the simulated board, and GNSS
// messages pushed through the dispatcher. Both command benchmarks share one body and differ in the
// board's channel and the address opened. Device root, channel, board start, port and link are set
// up in that order before the timed loop. The epoch benchmark needs no port, since it builds its
// messages itself.
void CommandRoundTrips(benchmark::State& state, bool serial) {
  char folder[] = "/tmp/yq-receiver-bench-XXXXXX";
  const std::string root = ::mkdtemp(folder);
  ::setenv("YQ_DEVICE_ROOT", root.c_str(), 1);
  {
    GnssSim::Simulator sim(GnssSim::Scenario(), std::make_shared<GnssSim::SteadySimClock>());
    std::wstring address = L"sharedmem:GTA1";
    if (serial) {
      sim.AddSerialChannel("", L"COM60");
      address = L"serial:COM60:115200";
    } else {
      sim.AddLocalChannel(L"GTA1");
    }
    sim.Start();
    std::string error;
    WQRM::PortHandle port = WQRM::OpenPortAddress(address, error);
    if (!port) {
      state.SkipWithError(error.c_str());
      return;
    }
    WQRM::ReceiverModelState model;
    WQRM::ReceiverLink core(model);
    core.SetPort(port);
    std::string value;
    for (auto _ : state) {
      // A strict wait returns with the reply, so a pass lasts one round trip; the 3000 ms count
      // only when nothing answers.
      if (core.Print("/par/rcv/model", value, 3000, 0, WQRM::WaitMode::Strict) != WQRM::ReplyCode::Done) {
        state.SkipWithError("no reply");
        break;
      }
    }
    state.SetItemsProcessed(state.iterations());
  }
  // The inner scope has ended, so link, port handle and simulator are destroyed before their
  // folder goes.
  std::filesystem::remove_all(root);
}

void BM_ExecuteOverPseudoTerminal(benchmark::State& state) { CommandRoundTrips(state, true); }
void BM_ExecuteOverLocalChannel(benchmark::State& state) { CommandRoundTrips(state, false); }
// The sending thread mostly sleeps until the reply comes. Its CPU time would leave that out, so
// wall time is measured.
BENCHMARK(BM_ExecuteOverPseudoTerminal)->UseRealTime();
BENCHMARK(BM_ExecuteOverLocalChannel)->UseRealTime();

class CountEpochs : public WQRM::IEpochListener {
 public:
  void OnEpoch(const boost::intrusive_ptr<WQRM::IEpoch>&) override { ++count; }
  long long count = 0;
};

boost::intrusive_ptr<WQRM::IGnssMessage> Message(const char* id) {
  ParsedMessageInfo info;
  info.SetFormat("BWX");
  info.SetId(id);
  boost::intrusive_ptr<WQRM::IGnssMessage> message(WQRM::GnssMessage::Create(info));
  message->SetData("PV02E", 5);
  return message;
}

// One epoch of the standard set's shape: its opening, eight body messages and its closing.
void BM_EpochsThroughDispatcher(benchmark::State& state) {
  WQRM::ReceiverModelState model;
  WQRM::MessageDispatcher dispatcher(&model.GetEpochSource());
  CountEpochs epochs;
  dispatcher.RegisterEpochListener(&epochs);
  dispatcher.GetEpochDelimiters()->SetEpochStart("BWX", "~~");
  dispatcher.GetEpochDelimiters()->SetEpochEnd("BWX", "::");
  struct Null : WQRM::IGnssMessageListener {
    void OnMessage(const boost::intrusive_ptr<WQRM::IGnssMessage>&) override {}
  } listener;
  dispatcher.Subscribe(&listener, "BWX", "PV");
  const char* ids[] = {"~~", "RT", "PG", "VG", "SG", "DP", "SI", "PV", "SS", "::"};
  for (auto _ : state) {
    for (const char* id : ids) {
      // Built anew for every dispatch, so creating the message is part of the measured time.
      auto message = Message(id);
      dispatcher.Dispatch(message.get());
    }
  }
  // Items are the epochs handed to the listener, not passes or messages, of which each pass sends
  // ten.
  state.SetItemsProcessed(epochs.count);
}
BENCHMARK(BM_EpochsThroughDispatcher);

}  // namespace
