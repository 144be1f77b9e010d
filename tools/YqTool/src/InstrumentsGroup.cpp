/*
 * Connects a total station or a distance meter to the program's models from the command line,
 * without screens. A session object first brings up settings, data folders, device manager and
 * model storage, and takes them down in a fixed order. The receiving commands start a model's
 * worker and then sleep on a counter that the worker's notices raise, until the work ends or the
 * time is up. Points from the total station are saved into a layer of the current map, while meter
 * distances are only printed.
 */
#include "InstrumentsGroup.h"

#include "MapSession.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "MapTableMapping/Code/CodeStorage.h"
#include "Orm/CodeAttr/CodeAttrStorage.h"
#include "Quillet/Quillet.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "ScreenModel/Instruments/GnssBoardVirtualSerialPort.h"
#include "ScreenModel/Instruments/LeicaDistoD8ConnectionModel.h"
#include "ScreenModel/Instruments/TotalStationConnectionModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace YqTool {

const char* const kInstrumentsUsage =
    "instruments [--data DIR] [--port-index N] ts-receive LAYER [--seconds N] | ts-send LAYER | meter --seconds N";

namespace {

// Settings, model storage, codes and a device manager (not started: only its port manager).
class InstrumentSession {
 public:
  InstrumentSession() : quickTasks_(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit) {
    Settings::SetupSettingsModel(
        &quickTasks_, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    // Read when the session is built, so a --data option must already have been applied.
    const std::wstring folder = Util::GetDataDirectory();
    CodeDB::SetDataDirectory(folder);
    _CodeAttrNS_::SetDataDirectory(folder);
    // Made last because it takes the setting object model, which exists only after the setup
    // above. That is why it is a pointer filled in the body.
    storage_ = std::make_unique<ModelStorage>(Settings::GetSettingObjectModel());
  }
  ~InstrumentSession() {
    // The reverse of the dependencies: the storage uses the settings model, so it goes first and
    // the settings are closed last.
    storage_.reset();
    devices_.reset();
    Settings::CloseSettingsModel();
  }
  ModelStorage& Storage() { return *storage_; }

 private:
  // The settings setup keeps working with this handler, so it is declared first and destroyed
  // after the other members.
  Util::CommandHandler quickTasks_;
  std::unique_ptr<WQKP4DeviceManager> devices_ = std::make_unique<WQKP4DeviceManager>();
  std::unique_ptr<ModelStorage> storage_;
};

// Wakes the waiting tool whenever a worker notifies.
struct Wakeup {
  std::mutex lock;
  std::condition_variable changed;
  // Counts notices instead of holding a flag, so a waiter can tell a new notice from an old one
  // and from a spurious wake-up.
  int count = 0;
  void Notify() {
    std::lock_guard<std::mutex> hold(lock);
    ++count;
    changed.notify_all();
  }
  int Count() {
    std::lock_guard<std::mutex> hold(lock);
    return count;
  }
  // Waits for a notice that comes after this call. One that arrived between the caller's own check
  // and this line does not end the wait, so callers pass short times and check their condition
  // again.
  void WaitFor(std::chrono::milliseconds time) {
    std::unique_lock<std::mutex> hold(lock);
    const int seen = count;
    changed.wait_for(hold, time, [&] { return count != seen; });
  }
};

// Digits only and at most nine of them, so the largest value, 999999999, fits an int and atoi
// cannot overflow. "-5", "+5" and an empty text are refused and leave the value unchanged.
bool ParseNumber(const std::string& text, int& value) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  value = std::atoi(text.c_str());
  return true;
}

int Receive(ModelStorage& storage, int layer, int seconds, std::ostream& out, std::ostream& err) {
  MapSession map;
  // Checked before receiving starts, so no points are collected that could not be saved.
  if (!map.IsOpen()) {
    err << "instruments: the current map could not be opened\n";
    return 1;
  }
  auto* model = SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::TotalStationConnectionModel>(storage);
  Wakeup wakeup;
  model->SetNotify([&wakeup] { wakeup.Notify(); });
  model->StartReceiving();
  // One deadline covers both waits below: with 60 seconds, a start that takes 10 leaves 50 for
  // receiving.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  // The run reports itself with its first notice, once its thread has begun.
  while (wakeup.Count() == 0 && std::chrono::steady_clock::now() < deadline) wakeup.WaitFor(std::chrono::milliseconds(200));
  while (model->IsReceiving() && std::chrono::steady_clock::now() < deadline) wakeup.WaitFor(std::chrono::milliseconds(200));
  // Also called when the run has ended by itself. The wait after it gives the worker a bounded
  // time to finish before the points are counted.
  model->StopReceiving();
  model->WaitUntilIdle(2000);
  const std::size_t received = model->GetReceivedPointCount();
  out << "received " << received << "\n";
  // No points is not a failure: the count 0 is printed, the layer stays untouched and the exit
  // code is 0.
  if (received == 0) return 0;
  if (!model->SaveReceivedPoints(layer)) {
    // The count is asked again here, since it tells how many points the model still holds after
    // the failed save.
    err << "ts-receive: " << model->GetErrorText() << " (" << model->GetReceivedPointCount() << " kept)\n";
    return 1;
  }
  out << "saved " << received << " into layer " << layer << "\n";
  return 0;
}

int Send(ModelStorage& storage, int layer, std::ostream& out, std::ostream& err) {
  MapSession map;
  // Without a map the command ends with 1 before the instrument is addressed.
  if (!map.IsOpen()) {
    err << "instruments: the current map could not be opened\n";
    return 1;
  }
  auto* model = SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::TotalStationConnectionModel>(storage);
  model->SendData(layer);
  out << "sent layer " << layer << "\n";
  return 0;
}

int Meter(ModelStorage& storage, int seconds, std::ostream& out) {
  auto* model = SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::LeicaDistoD8ConnectionModel>(storage);
  Wakeup wakeup;
  model->SetNotify([&wakeup] { wakeup.Notify(); });
  model->StartReceiving();
  // The value the model already holds is the starting point and is not printed; only a change from
  // it is.
  double shown = model->GetDistance();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    // Returns early on a notice. Without one the loop turns every 100 ms, so the end may come that
    // much after the deadline.
    wakeup.WaitFor(std::chrono::milliseconds(100));
    const double distance = model->GetDistance();
    // The comparison uses the full value, but the cast cuts the fraction: 1234.7 prints as 1234,
    // and a change to 1234.9 prints 1234 again. The flush lets a reader on a pipe see each line at
    // once.
    if (distance != shown) out << "distance " << static_cast<long long>(distance) << " mm\n" << std::flush;
    shown = distance;
  }
  model->StopReceiving();
  model->WaitUntilIdle(2000);
  return 0;
}

}  // namespace

int RunInstrumentsGroup(const Arguments& input, std::ostream& out, std::ostream& err) {
  // A copy, because the leading options are cut off below until the subcommand stands at index 0.
  Arguments args = input;
  // Means not given; the parser accepts no sign, so a typed value cannot collide with it.
  int portIndex = -1;
  // Options count only in front of the subcommand. Placed after it, they break the exact word
  // counts below and lead to the usage text.
  while (args.size() >= 2 && (args[0] == "--data" || args[0] == "--port-index")) {
    if (args[0] == "--data") {
      ::setenv("YQ_DATA_DIR", args[1].c_str(), 1);
      Util::ReloadFolderRoots();
      Util::ResetProgramPaths();
    } else if (!ParseNumber(args[1], portIndex)) {
      err << "instruments: --port-index needs a number\n";
      return 2;
    }
    args.erase(args.begin(), args.begin() + 2);
  }
  int layer = 0;
  int seconds = 60;
  // The size is tested before any index is used. "ts-receive 3" has two words and keeps 60
  // seconds; "ts-receive 3 --seconds 20" has four and sets 20.
  const bool receive = (args.size() == 2 || (args.size() == 4 && args[2] == "--seconds")) && args[0] == "ts-receive" &&
                       ParseNumber(args[1], layer) && (args.size() == 2 || ParseNumber(args[3], seconds));
  const bool send = args.size() == 2 && args[0] == "ts-send" && ParseNumber(args[1], layer);
  const bool meter = args.size() == 3 && args[0] == "meter" && args[1] == "--seconds" && ParseNumber(args[2], seconds);
  if (!receive && !send && !meter) {
    err << "usage: yq-tool " << kInstrumentsUsage << "\n";
    return 2;
  }
  // Created only after the arguments have proved valid, so a typing error opens neither settings
  // nor storage.
  InstrumentSession session;
  // Needs the settings model of the session and must precede the commands, so that the index is in
  // place before a model starts to receive or send.
  if (portIndex >= 0)
    Settings::SetValueTextById(SCREEN_MODEL::kVirtualSerialPortIndexId, std::to_wstring(portIndex), Settings::kStoreAndMap);
  if (receive) return Receive(session.Storage(), layer, seconds, out, err);
  if (send) return Send(session.Storage(), layer, out, err);
  return Meter(session.Storage(), seconds, out);
}

}  // namespace YqTool
