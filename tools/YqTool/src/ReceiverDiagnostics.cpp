#include "ReceiverDiagnostics.h"

#include "ReceiverStartWork.h"

#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverServices/Recording/DataRecorder.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace YqTool {
namespace {

constexpr const char* kUsage = "usage: cycle-slips --seconds N | rtk-flags --seconds N\n";

bool ParseSeconds(const std::vector<std::string>& rest, int& seconds) {
  if (rest.size() != 2 || rest[0] != "--seconds") return false;
  char* end = nullptr;
  const long value = std::strtol(rest[1].c_str(), &end, 10);
  if (end == rest[1].c_str() || *end != '\0' || value < 1 || value > 86400) return false;
  seconds = static_cast<int>(value);
  return true;
}

int CycleSlips(WQRM::DataRecorder& recorder, int seconds, std::ostream& out, std::ostream& err) {
  if (!recorder.StartCycleSlipCapture()) {
    err << "the cycle-slip capture did not start\n";
    return 1;
  }
  if (!recorder.RestartCycleSlipCapture()) {
    recorder.StopCycleSlipCapture();
    err << "the board refused \"rtk/cs\"\n";
    return 1;
  }
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  std::vector<WQRM::CycleSlipRecord> records;
  recorder.GetCycleSlipRecords(records);
  recorder.StopCycleSlipCapture();
  for (const WQRM::CycleSlipRecord& record : records) {
    out << "CSS";
    for (const std::int32_t value : record.values) out << "\t" << value;
    out << "\n";
  }
  out << "records\t" << records.size() << "\n";
  return 0;
}

int RtkFlags(WQRM::WQReceiver& receiver, WQRM::DataRecorder& recorder, int seconds, std::ostream& out,
             std::ostream& err) {
  if (!receiver.StartWork()) {
    err << "the receiver did not start\n";
    return 1;
  }
  if (!recorder.EnableRtkFlagStatistics(true)) {
    recorder.EnableRtkFlagStatistics(false);
    err << "the RTK flag statistics did not start (no engine count)\n";
    return 1;
  }
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  std::vector<WQRM::EngineFlagCounters> totals;
  const bool read = recorder.GetRtkFlagTotals(totals);
  recorder.EnableRtkFlagStatistics(false);
  if (!read) {
    err << "no RTK flag statistics\n";
    return 1;
  }
  out << "engine\tL-Y-\tL+Y-\tL-Y+\tL+Y+\tsum\n";
  for (std::size_t engine = 0; engine < totals.size(); ++engine) {
    const WQRM::EngineFlagCounters& c = totals[engine];
    const long long sum = static_cast<long long>(c.lMinusYMinus) + c.lPlusYMinus + c.lMinusYPlus + c.lPlusYPlus;
    out << engine << "\t" << c.lMinusYMinus << "\t" << c.lPlusYMinus << "\t" << c.lMinusYPlus << "\t" << c.lPlusYPlus
        << "\t" << sum << "\n";
  }
  return 0;
}

}  // namespace

int RunReceiverDiagnostics(const std::vector<std::string>& addresses, const std::string& command,
                           const std::vector<std::string>& rest, std::ostream& out, std::ostream& err) {
  int seconds = 0;
  if (!ParseSeconds(rest, seconds)) {
    err << kUsage;
    return 2;
  }
  std::unique_ptr<WQRM::WQReceiver> receiver = ConnectReceiverPorts(addresses, err);
  if (!receiver) return 1;
  int result = 1;
  {
    WQRM::DataRecorder recorder(*receiver);
    result = command == "cycle-slips" ? CycleSlips(recorder, seconds, out, err)
                                      : RtkFlags(*receiver, recorder, seconds, out, err);
  }
  receiver->Disconnect(true);
  return result;
}

}  // namespace YqTool
