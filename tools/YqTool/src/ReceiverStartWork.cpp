/*
 * Connects receiver ports for several commands and runs the start-work command. That command
 * connects every port, starts the receiver and registers an EpochPrinter, which prints epochs as
 * they are delivered while the calling thread waits for the wanted number or a time limit. The
 * printer's lock guards its count and its output between the two sides.
 */
#include "ReceiverStartWork.h"

#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverConnection/ReceiverConnection.h"
#include "Utils/Text/TextConversion.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace YqTool {
namespace {

constexpr int kConnectWaitMs = 60000;
constexpr int kEpochWaitMs = 30000;

// Prints up to `wanted` epochs and lets another thread wait for them. It must be unregistered
// before it is destroyed.
class EpochPrinter : public WQRM::IEpochListener {
 public:
  EpochPrinter(std::ostream& out, int wanted) : out_(out), wanted_(wanted) {}
  void OnEpoch(const boost::intrusive_ptr<WQRM::IEpoch>& epoch) override {
    boost::intrusive_ptr<WQRM::IEpochSolution> solution = epoch ? epoch->GetSolution() : nullptr;
    std::lock_guard<std::mutex> guard(lock_);
    // Epochs without a solution are neither printed nor counted, and those beyond the wanted
    // number are dropped, so no more than that many lines appear.
    if (count_ >= wanted_ || !solution) return;
    const WQRM::PositionSolution& position = solution->GetPositionSolution();
    // The dash stays when the solution has no time.
    char time[64] = "-";
    if (const SYSTEMTIME* t = solution->GetTime())
      std::snprintf(time, sizeof time, "%04u-%02u-%02uT%02u:%02u:%02u.%03u", t->wYear, t->wMonth, t->wDay, t->wHour,
                    t->wMinute, t->wSecond, t->wMilliseconds);
    char line[256];
    std::snprintf(line, sizeof line, "%s\t%.8f\t%.8f\t%.3f\t%d\t%d\n", time, position.position[0],
                  position.position[1], position.position[2], position.solutionType,
                  solution->GetGpsSatelliteCount() + solution->GetGlonassSatelliteCount());
    out_ << line;
    ++count_;
    changed_.notify_all();
  }
  bool WaitAll(int waitMs) {
    std::unique_lock<std::mutex> wait(lock_);
    // The condition is tested before waiting as well, so epochs that arrived earlier count; false
    // means the time ran out.
    return changed_.wait_for(wait, std::chrono::milliseconds(waitMs), [&] { return count_ >= wanted_; });
  }
  int Count() {
    std::lock_guard<std::mutex> guard(lock_);
    return count_;
  }

 private:
  std::ostream& out_;
  const int wanted_;
  int count_ = 0;
  std::mutex lock_;
  std::condition_variable changed_;
};

}  // namespace

bool ConnectReceiverPort(WQRM::WQReceiver& receiver, const std::string& address, int port, std::ostream& err) {
  const std::wstring wide = Util::Utf8ToWide(address);
  receiver.Connect(wide, port);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kConnectWaitMs);
  // Polls while the worker state is 1, for at most a minute. CompletePortConnection follows in
  // either case, and IsModelConnected alone decides the result.
  while (receiver.GetConnectionWorkerState(port) == 1 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  receiver.CompletePortConnection(port);
  if (receiver.IsModelConnected(port)) return true;
  err << Util::WideToUtf8(WQRM::MaskAddressPassword(wide)) << ": no board answers\n";
  return false;
}

std::unique_ptr<WQRM::WQReceiver> ConnectReceiverPorts(const std::vector<std::string>& addresses, std::ostream& err) {
  std::unique_ptr<WQRM::WQReceiver> receiver = WQRM::WQReceiver::Create();
  receiver->SetThreePortMode(addresses.size() == 3);
  // On the first failure the receiver object is destroyed with the ports already connected.
  for (std::size_t port = 0; port < addresses.size(); ++port)
    if (!ConnectReceiverPort(*receiver, addresses[port], static_cast<int>(port), err)) return nullptr;
  return receiver;
}

int RunReceiverStartWork(const std::vector<std::string>& addresses, const std::vector<std::string>& options,
                         std::ostream& out, std::ostream& err) {
  int epochs = 5;
  if (options.size() == 2 && options[0] == "--epochs") {
    char* end = nullptr;
    const long value = std::strtol(options[1].c_str(), &end, 10);
    if (end == options[1].c_str() || *end != '\0' || value < 1 || value > 1000000) {
      err << "--epochs: a whole number from 1 to 1000000\n";
      return 2;
    }
    epochs = static_cast<int>(value);
  } else if (!options.empty()) {
    err << "usage: start-work [--epochs N]\n";
    return 2;
  }

  std::unique_ptr<WQRM::WQReceiver> receiver = WQRM::WQReceiver::Create();
  receiver->SetThreePortMode(addresses.size() == 3);
  for (std::size_t port = 0; port < addresses.size(); ++port)
    if (!ConnectReceiverPort(*receiver, addresses[port], static_cast<int>(port), err)) return 1;
  EpochPrinter printer(out, epochs);
  if (!receiver->StartWork()) {
    err << "the receiver did not start\n";
    return 1;
  }
  receiver->RegisterEpochListener(&printer);
  // Allows 30 seconds plus one per epoch: the default 5 gives 35 seconds. The largest request,
  // 1000000, gives 1000030000 ms, which still fits an int.
  const bool all = printer.WaitAll(kEpochWaitMs + epochs * 1000);
  // The printer dies before the receiver, being declared later, so it has to be unregistered here.
  receiver->UnregisterEpochListener(&printer);
  // This is the receiver's own count, which can differ from the number of lines printed.
  out << "epochs\t" << receiver->GetEpochCount() << "\n";
  receiver->Disconnect(true);
  if (!all) err << "fewer epochs than asked for (" << printer.Count() << ")\n";
  return all ? 0 : 1;
}

}  // namespace YqTool
