/*
 * Runs three commands over the receiver and power models: a cycle-slip count, an environment
 * analyzer run and a power synchronisation. RunReceiverModels checks the words, fills one Options
 * and passes it to the matching runner. The cycle-slip runner owns its receiver, while the other
 * two open a device manager and must close it again. The analyzer and power runners also install
 * program-wide hooks that refer to their local objects, so those hooks are taken out before the
 * locals disappear.
 */
#include "ReceiverModelsCommands.h"

#include "ReceiverStartWork.h"

#include <chrono>
#include <cstdlib>
#include <iomanip>
#include <memory>
#include <thread>

#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "ScreenModel/Receiver/CycleSlipsOfSnrModel.h"
#include "MapAccess/ReceiverServices.h"
#include "ScreenModel/Receiver/EnvironmentAnalyzerModel.h"
#include "ScreenModel/Receiver/PowerManagementModel.h"
#include "ScreenModel/Receiver/ReceiverLink.h"
#include "ScreenModel/Receiver/ScriptedMeasurementService.h"
#include "Utils/Logging/DebugOutput.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Text/TextConversion.h"

namespace YqTool {

const char* const kReceiverModelsUsage =
    "cycle-slips --port ADDR --epochs N [--mode M] | analyzer --port ADDR --runs N [--spectrum-only] "
    "[--combinations antenna|ibir|both|none] [--passes P] | power [--full]";

namespace {

constexpr int kEpochWaitMs = 20000;

// The values of one command line; a field left at its default means the option was not given.
struct Options {
  std::string port;
  // 0 works as "not given" for epochs and runs because ParseOptions accepts them only from 1 up.
  // For mode, 0 is both a valid choice and the default, so it needs no such check.
  long epochs = 0, mode = 0, runs = 0;
  bool spectrumOnly = false, full = false;
  std::string combinations;  // empty: as the settings are
  long passes = 0;           // 0: as the settings are
};

// Returns false in every case, so that ParseOptions can write the reason and leave in one
// statement.
bool Refuse(std::ostream& err, const char* text) {
  err << text;
  return false;
}

// Accepts a decimal number only when the whole text is used up: "12" passes, "12x" stops at the x
// and fails, and "" fails because nothing was read. A number too large for long is clamped by
// strtol to the largest long, which lies above the limits used here and is refused. `value` is
// overwritten even when the result is false.
bool ReadNumber(const std::string& text, long low, long high, long& value) {
  char* end = nullptr;
  value = std::strtol(text.c_str(), &end, 10);
  return end != text.c_str() && *end == '\0' && value >= low && value <= high;
}

// False (said on `err`) for an option the command does not take or a value out of range.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::ostream& err) {
  const std::string& command = args[0];
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& word = args[i];
    // An option that needs a value but stands last fails its branch and ends in the usage text.
    // The branches take the next word with ++i as it is, so "--port --epochs" makes "--epochs" the
    // address.
    const bool hasValue = i + 1 < args.size();
    // Each branch also tests the command, so an option that belongs to another command reaches the
    // final else and is refused. When an option is repeated, the last value wins.
    if (word == "--port" && hasValue && command != "power") {
      options.port = args[++i];
    } else if (word == "--epochs" && hasValue && command == "cycle-slips") {
      if (!ReadNumber(args[++i], 1, 100000, options.epochs)) return Refuse(err, "--epochs: 1 to 100000\n");
    } else if (word == "--mode" && hasValue && command == "cycle-slips") {
      if (!ReadNumber(args[++i], 0, 5, options.mode)) return Refuse(err, "--mode: 0 to 5\n");
    } else if (word == "--runs" && hasValue && command == "analyzer") {
      if (!ReadNumber(args[++i], 1, 1000, options.runs)) return Refuse(err, "--runs: 1 to 1000\n");
    } else if (word == "--combinations" && hasValue && command == "analyzer") {
      options.combinations = args[++i];
      if (options.combinations != "antenna" && options.combinations != "ibir" && options.combinations != "both" &&
          options.combinations != "none")
        return Refuse(err, "--combinations: antenna, ibir, both or none\n");
    } else if (word == "--passes" && hasValue && command == "analyzer") {
      if (!ReadNumber(args[++i], 1, 100, options.passes)) return Refuse(err, "--passes: 1 to 100\n");
    } else if (word == "--spectrum-only" && command == "analyzer") {
      options.spectrumOnly = true;
    } else if (word == "--full" && command == "power") {
      options.full = true;
    } else {
      err << "usage: yq-tool models " << kReceiverModelsUsage << "\n";
      return false;
    }
  }
  // Required options are checked after the loop, so they may come in any order; power requires
  // none.
  if (command != "power" && options.port.empty()) return Refuse(err, "--port ADDR is needed\n");
  if (command == "cycle-slips" && options.epochs == 0) return Refuse(err, "--epochs N is needed\n");
  if (command == "analyzer" && options.runs == 0) return Refuse(err, "--runs N is needed\n");
  return true;
}

// The receiver object working on one port.
std::unique_ptr<WQRM::WQReceiver> StartReceiver(const std::string& address, std::ostream& err) {
  std::unique_ptr<WQRM::WQReceiver> receiver = WQRM::WQReceiver::Create();
  // Only port 0 is connected here, so three-port mode is off. The port must be connected before
  // StartWork is called.
  receiver->SetThreePortMode(false);
  if (!ConnectReceiverPort(*receiver, address, 0, err)) return nullptr;
  if (!receiver->StartWork()) {
    err << "the receiver did not start\n";
    return nullptr;
  }
  return receiver;
}

// Writes every parameter request and its answer as it passes to the board.
class PrintingLink : public SCREEN_MODEL::WQReceiverLink {
 public:
  PrintingLink(WQRM::WQReceiver* receiver, std::ostream& out) : WQReceiverLink(receiver), out_(out) {}
  bool SetParameter(const std::string& path, const std::string& value) override {
    // The base call goes first because the line carries its answer; the caller gets that same
    // answer unchanged.
    const bool ok = WQReceiverLink::SetParameter(path, value);
    out_ << "set " << path << " " << value << " " << (ok ? "ok" : "refused") << "\n";
    return ok;
  }
  bool ReadParameter(const std::string& path, std::string& value) override {
    const bool ok = WQReceiverLink::ReadParameter(path, value);
    // On a failed read the text "(none)" is printed, whatever `value` then holds.
    out_ << "read " << path << " " << (ok ? value : "(none)") << "\n";
    return ok;
  }

 private:
  std::ostream& out_;
};

// The analyzer's parameter sets reach the device's receiver through the map access, as in the
// program, which installs its receiver over the device manager: here the tool's printing link is
// that receiver while the analyzer runs.
class LinkReceiverServices : public MapAccess::IReceiverServices {
 public:
  // Registers this object globally for its lifetime. The destructor sets null instead of an
  // earlier service, so only one may exist at a time, and a copy would clear the registration when
  // it died; hence the deleted copy operations.
  explicit LinkReceiverServices(SCREEN_MODEL::IReceiverLink& link) : link_(link) { MapAccess::SetReceiverServices(this); }
  ~LinkReceiverServices() override { MapAccess::SetReceiverServices(nullptr); }
  LinkReceiverServices(const LinkReceiverServices&) = delete;
  LinkReceiverServices& operator=(const LinkReceiverServices&) = delete;
  bool SetParameter(const std::string& path, const std::string& value) override { return link_.SetParameter(path, value); }
  // Only parameter writes are forwarded; the three queries answer with nothing.
  std::string Identification() override { return std::string(); }
  std::shared_ptr<const MapAccess::IFSpectrumSnapshot> SpectrumSnapshot() override { return nullptr; }
  std::shared_ptr<const MapAccess::SignalStatistics> Statistics() override { return nullptr; }

 private:
  SCREEN_MODEL::IReceiverLink& link_;
};

int RunCycleSlips(const Options& options, std::ostream& out, std::ostream& err) {
  std::unique_ptr<WQRM::WQReceiver> receiver = StartReceiver(options.port, err);
  if (!receiver) return 1;
  int ok = 0;
  {
    // The link holds a bare pointer to the receiver. The enclosing block ends the model and the
    // link before the receiver is disconnected.
    auto link = std::make_shared<SCREEN_MODEL::WQReceiverLink>(receiver.get());
    SCREEN_MODEL::CycleSlipsOfSnrModel model(link);
    model.Start();
    model.SelectMode(static_cast<int>(options.mode));
    // The time limit is 20 seconds plus one second per epoch: 60 epochs may take 80 seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEpochWaitMs) +
                          std::chrono::seconds(options.epochs);
    // Waits until enough epochs are counted or the time is up; the table is printed in both cases.
    while (model.GetEpochCount() < options.epochs && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::vector<SCREEN_MODEL::CycleSlipStat> stats;
    model.GetStatistics(stats);
    out << "bin\tsats\tobservations\tepochs\tslips\tshare\n";
    int slips = 0;
    for (const auto& s : stats) {
      out << s.snrBin << "\t" << s.satsInEpoch << "\t" << s.satEpochs << "\t" << s.epochsWithSats << "\t" << s.slips
          << "\t" << std::fixed << std::setprecision(1) << s.satPercent << "\n";
      slips += s.slips;
    }
    // Read again after the wait, as the model is still running and may have counted further. This
    // later count is the one printed and compared with the request.
    const int epochs = model.GetEpochCount();
    out << "epochs: " << epochs << "\n"
        << "average snr: " << std::fixed << std::setprecision(1) << model.GetAverageSnr() << "\n"
        << "slips: " << slips << "\n";
    if (epochs < options.epochs) {
      err << "fewer epochs than asked for (" << epochs << ")\n";
      ok = 1;
    }
  }
  receiver->Disconnect(true);
  return ok;
}

int RunAnalyzer(const Options& options, std::ostream& out, std::ostream& err) {
  // The analyzer reads the receiver's values to put back from the device manager's receiver, as
  // in the program, so the manager's receiver is the one that works on the port.
  WQKP4DeviceManager manager;
  // The manager is closed by hand on every way out of this function, so a new early return needs
  // its own Close.
  manager.Init();
  WQRM::WQReceiver* receiver = manager.GetReceiver();
  receiver->SetThreePortMode(false);
  if (!ConnectReceiverPort(*receiver, options.port, 0, err)) {
    manager.Close();
    return 1;
  }
  if (!receiver->StartWork()) {
    err << "the receiver did not start\n";
    manager.Close();
    return 1;
  }
  // Stored in the data folder's settings, as the analyzer screen's settings would be.
  const int mode = Settings::kStoreWithoutMapping;
  // Giving the option writes both settings: "ibir" turns the antenna one off and the IBIR one on,
  // "both" turns on the two and "none" turns them off. Without it neither is touched.
  if (!options.combinations.empty()) {
    const bool antenna = options.combinations == "antenna" || options.combinations == "both";
    const bool ibir = options.combinations == "ibir" || options.combinations == "both";
    Settings::SetValueTextById("Stng/Gnss/Spectrum/Combinations/IntExtAnt", antenna ? L"on" : L"off", mode);
    Settings::SetValueTextById("Stng/Gnss/Spectrum/Combinations/IBIR", ibir ? L"on" : L"off", mode);
  }
  if (options.passes > 0)
    Settings::SetValueTextById("Stng/Gnss/Spectrum/SpectrumHowMany", std::to_wstring(options.passes), mode);
  {
    // Locals die in reverse order: the model first, then the hooks, then the link they refer to.
    // Keep this order of declaration, or a hook could outlive its target.
    const auto link = std::make_shared<PrintingLink>(receiver, out);
    const LinkReceiverServices installed(*link);
    // The tool's board stands where the program's device manager puts its receiver.
    SCREEN_MODEL::SetEnvironmentAnalyzerReceiver(link);
    // The service gets a default-made script and the address of the board link handed to the
    // factory, so that link must outlive it.
    SCREEN_MODEL::SetEnvironmentMeasurementServiceFactory([](SCREEN_MODEL::IReceiverLink& board) {
      return std::make_shared<SCREEN_MODEL::ScriptedMeasurementService>(SCREEN_MODEL::MeasurementScript{}, &board);
    });
    // Takes out both hooks when the block ends, also if an exception leaves it.
    struct Uninstall {
      ~Uninstall() {
        SCREEN_MODEL::SetEnvironmentMeasurementServiceFactory({});
        SCREEN_MODEL::SetEnvironmentAnalyzerReceiver(nullptr);
      }
    } uninstall;
    SCREEN_MODEL::EnvironmentAnalyzerModel model;
    model.StartMeasurement(options.spectrumOnly);
    // Ends early when the model stops measuring by itself, so fewer runs than asked for may be
    // printed.
    for (long run = 1; run <= options.runs && model.IsMeasuring(); ++run) {
      model.BeginRun();
      std::wstring shown;
      // A run gets at most 100 steps, which keeps one that never finishes from blocking the
      // command.
      for (int tick = 0; tick < 100 && model.IsRunActive(); ++tick) {
        const std::wstring text = model.GetProgressText();
        // Prints a text only when it differs from the one of the tick before. Empty texts are
        // remembered but not printed, so "A", "", "A" gives two lines.
        if (text != shown && !text.empty()) out << Util::WideToUtf8(text) << "\n";
        shown = text;
        model.Step();
      }
      out << "run " << run << " " << (model.GetLastRunOk() ? "ok" : "failed") << "\n";
    }
    // Printed before StopMeasurement, so parameter writes which that call sends through the link
    // come after this line.
    out << "passes: " << model.GetParameterCycle().completedPasses << "\n";
    if (model.IsMeasuring()) {
      out << "stopped\n";
      model.StopMeasurement();
    } else {
      out << "complete\n";
    }
  }
  // Reached after failed runs too: the exit status is 0 once the receiver has started, and
  // failures show only in the "run" lines.
  receiver->Disconnect(true);
  manager.Close();
  return 0;
}

int RunPower(const Options& options, std::ostream& out) {
  WQKP4DeviceManager manager;
  manager.Init();
  std::string trace;
  Util::Logger& logger = Util::Logger::Instance();
  // The earlier state of the log category is kept, so that it can be put back after the capture.
  const bool wasEnabled = logger.IsCategoryEnabled(Util::LogGnssReceiver);
  logger.EnableCategory(Util::LogGnssReceiver, true);
  // The sink appends to the local `trace` by reference and must be removed before this function
  // returns.
  Util::SetDebugOutputSink([&trace](const std::wstring& text) { trace += Util::WideToUtf8(text); });
  // The two branches use different model classes; only the full one takes an argument.
  if (options.full) {
    SCREEN_MODEL::PowerManagementModel model;
    model.SynchronizeState(true);
  } else {
    SCREEN_MODEL::PowerQXManagementModel model;
    model.SynchronizeState();
  }
  Util::SetDebugOutputSink(nullptr);
  logger.EnableCategory(Util::LogGnssReceiver, wasEnabled);
  out << trace;
  // The settings are read after the synchronisation, so they show the state it left behind.
  for (const char* id : {"Stng/Common/Power/WinCE", "Stng/Common/Power/GNSS", "Stng/Common/Power/Comm",
                         "Stng/Common/Power/UHF", "Stng/Common/Power/GSM_GPRS", "Stng/Common/Power/BT_WF",
                         "Stng/Common/Power/BT", "Stng/Common/Power/WiFi", "Stng/Orvante/BackLEDs/green1",
                         "Stng/Orvante/BackLEDs/red1", "Stng/Orvante/BackLEDs/green2", "Stng/Orvante/BackLEDs/red2"})
    out << id << "=" << Util::WideToUtf8(Settings::GetValueTextById(id)) << "\n";
  manager.Close();
  return 0;
}

}  // namespace

bool IsReceiverModelsCommand(const std::string& word) {
  return word == "cycle-slips" || word == "analyzer" || word == "power";
}

int RunReceiverModels(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options options;
  // The order matters: args[0] may be read only once the list is known not to be empty, and
  // ParseOptions relies on a known command there. An empty list or unknown command returns 2
  // without a message.
  if (args.empty() || !IsReceiverModelsCommand(args[0]) || !ParseOptions(args, options, err)) return 2;
  if (args[0] == "cycle-slips") return RunCycleSlips(options, out, err);
  if (args[0] == "analyzer") return RunAnalyzer(options, out, err);
  return RunPower(options, out);
}

}  // namespace YqTool
