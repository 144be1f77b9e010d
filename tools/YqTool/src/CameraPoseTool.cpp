#include "CameraPoseTool.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "Devices/Camera/CamPoseListeners.h"
#include "Guidance/Hydro/MessageCounter.h"
#include "ReceiverConnection/PortOpening.h"
#include "ReceiverConnection/ReceiverModel.h"
#include "Simulator.h"

namespace YqTool {

namespace {
const wchar_t kPortName[] = L"COM88";
const char kEpochMarkerId[] = "DO";
const char kMessages[] = "em,,{/msg/bwx/MR:1,/msg/bwx/PV:1,/msg/bwx/DO:1}";
constexpr double kDegrees = 180.0 / 3.14159265358979323846;
}  // namespace

int RunCameraPose(const std::map<std::string, std::string>& options, std::ostream& out, std::ostream& err) {
  const auto scenarioIt = options.find("scenario"), secondsIt = options.find("seconds");
  const long seconds = secondsIt == options.end() ? 0 : std::strtol(secondsIt->second.c_str(), nullptr, 10);
  if (scenarioIt == options.end() || seconds <= 0 || seconds > 3600) {
    err << "camera pose: --scenario FILE --seconds 1..3600\n";
    return 2;
  }
  GnssSim::Scenario scenario;
  std::string error;
  if (!GnssSim::LoadScenarioFile(scenarioIt->second, scenario, error)) {
    err << "scenario " << scenarioIt->second << ": " << error << "\n";
    return 2;
  }
  auto clock = std::make_shared<GnssSim::ManualSimClock>();
  GnssSim::Simulator sim(scenario, clock);
  if (sim.AddSerialChannel("", kPortName).empty() || !sim.Start()) {
    err << "the board simulator did not start\n";
    return 1;
  }
  WQRM::PortHandle port =
      WQRM::OpenPortAddress(L"serial:" + std::wstring(kPortName) + L":" + std::to_wstring(scenario.serialRate), error);
  if (!port) {
    err << "the simulator's terminal: " << error << "\n";
    return 1;
  }
  WQRM::ReceiverModelPtr model(new WQRM::ReceiverModel);
  model->AttachPort(port);
  int result = 0;
  {
    CamPoseListeners listeners([&model] { return model; });
    HydroGuidance::MessageCounter epochs;
    std::string reply;
    if (!listeners.Start() || model->Subscribe(&epochs, "BWX", kEpochMarkerId) == 0 ||
        model->ExecuteCommand(kMessages, &reply, 3000) != 1) {
      err << "the board's messages could not be enabled: " << reply << "\n";
      result = 1;
    }
    const int interval = scenario.epochIntervalMs > 0 ? scenario.epochIntervalMs : 1000;
    const int count = static_cast<int>(seconds * 1000 / interval);
    for (int epoch = 1; result == 0 && epoch <= count; ++epoch) {
      clock->Advance(interval);
      if (!epochs.WaitFor(epoch)) {
        err << "epoch " << epoch << " did not come\n";
        result = 1;
        break;
      }
      const CameraPoseRecord pose = listeners.Pose();
      out << epoch << "\t" << listeners.MrListener().PitchMean() * kDegrees << "\t"
          << listeners.MrListener().RollMean() * kDegrees;
      for (const double v : pose.r) out << "\t" << v;
      out << "\n";
    }
    model->Unsubscribe(&epochs);
    listeners.Stop();
    // What the board was told to switch the attitude on, as its transcript has it.
    for (const GnssSim::TranscriptEntry& line : sim.GetTranscript().Received()) {
      if (line.bytes.find("rtk/dbi/imu") != std::string::npos || line.bytes.find("/par/pos/orient") != std::string::npos) {
        out << "board\t" << line.bytes << "\n";
      }
    }
  }
  model->Disconnect();
  return result;
}

}  // namespace YqTool
