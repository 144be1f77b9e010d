/*
 * Drives the hydro guidance engine without screens, either along a track against a simulated
 * receiver or on stored tasks. Following runs in lockstep: the manual clock is advanced one epoch,
 * the code waits for that epoch's closing message, then the engine takes one step and a readout
 * line is printed. The task commands build an engine state and a task store over the chosen
 * coordinate system and carry out one operation on them. Both ways take the system from a
 * catalogue, and the argument parser has to apply a data folder before anything reads from it.
 */
#include "HydroGroup.h"
#include "HydroTaskDemo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdlib.h>

#include "Coordinates/Systems/CoordinateSystem.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "Guidance/Hydro/CatalogueSystem.h"
#include "Guidance/Hydro/GuidanceReadout.h"
#include "Guidance/Hydro/GuidanceState.h"
#include "Guidance/Hydro/MessageCounter.h"
#include "Guidance/Hydro/ReceiverListeners.h"
#include "Guidance/Hydro/TaskFiles.h"
#include "Guidance/Hydro/TaskImports.h"
#include "Guidance/Hydro/TaskStore.h"
#include "ReceiverConnection/PortOpening.h"
#include "ReceiverConnection/ReceiverModel.h"
#include "Simulator.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace YqTool {

const char* const kHydroUsage =
    "hydro follow --scenario FILE --cs NAME --track \"x1,y1;x2,y2;...\" [--catalogue FILE] | "
    "hydro task demo|show <name> | import <file.shp> | path <name> <file> --cs NAME [--catalogue FILE] "
    "[--data FOLDER]";

namespace {

// The port map name of the simulator's terminal inside this process.
const wchar_t kPortName[] = L"COM89";
// The last message the board sends in an epoch: when it has come, the others have too.
const char kEpochMarkerId[] = "DO";
// The marker message has to stay in this list: Follow counts epochs by it and would time out on
// the first one without it.
const char kMessages[] = "em,,{/msg/bwx/PV:1,/msg/bwx/PG:1,/msg/bwx/VG:1,/msg/bwx/DO:1}";

// The whole text must be used up, so "12m" is refused, as is an empty text. strtod also reads
// "inf" and "nan" and overflows on "1e999"; the finite test refuses those.
bool ParseNumber(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(value);
}

// "x1,y1;x2,y2;...": at least two points, every coordinate a finite number.
bool ParseTrack(const std::string& text, std::vector<Yt::YVector3d>& points) {
  std::istringstream in(text);
  std::string pair;
  // A closing ";" adds no empty pair, so "0,0;100,50;" gives two points, while ";;" in the middle
  // is refused. In "1,2,3" the second part is "2,3", which is no number. On failure the points
  // read so far stay in the list.
  while (std::getline(in, pair, ';')) {
    const auto comma = pair.find(',');
    double x = 0, y = 0;
    if (comma == std::string::npos || !ParseNumber(pair.substr(0, comma), x) || !ParseNumber(pair.substr(comma + 1), y))
      return false;
    points.emplace_back(x, y, 0);
  }
  return points.size() >= 2;
}

struct FollowOptions {
  std::string scenario, system, catalogue;
  std::vector<Yt::YVector3d> track;
};

int Follow(const FollowOptions& options, std::ostream& out, std::ostream& err) {
  GnssSim::Scenario scenario;
  std::string error;
  if (!GnssSim::LoadScenarioFile(options.scenario, scenario, error)) {
    err << "scenario " << options.scenario << ": " << error << "\n";
    return 2;
  }
  std::string catalogue = options.catalogue;
  // An empty option falls back to the database path of the coordinate-system manager.
  if (catalogue.empty()) catalogue = Util::WideToUtf8(CoordinateSystemsManager().GetDatabasePath());
  CoordinateSystem system;
  if (!HydroGuidance::MakeCatalogueSystem(catalogue, options.system, system, error)) {
    err << error << "\n";
    return 1;
  }

  // Simulated time moves only when the loop below advances this clock, so the result does not
  // depend on how fast the machine runs.
  auto clock = std::make_shared<GnssSim::ManualSimClock>();
  GnssSim::Simulator sim(scenario, clock);
  // The terminal gets its port name here, so the port can be opened only after this call.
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

  // The conversions and the fix records are handed to the state and are declared before it, so
  // they are destroyed after it.
  const HydroGuidance::SystemConversion grid(system);
  const HydroGuidance::SystemConversion ecef(HydroGuidance::GetEcefSystem());
  HydroGuidance::FixRecords records;
  HydroGuidance::GuidanceState state(grid, ecef, records);
  HydroGuidance::MessageCounter epochs;
  int result = 0;
  {
    // Lives in an inner block so that the listeners are gone before the model is disconnected
    // below.
    HydroGuidance::ReceiverListeners bundle([&] { return model; }, records);
    std::string reply;
    // Subscribing comes before the messages are enabled. The loop waits for the count to reach the
    // epoch number, so a marker missed at the start would put every later wait one behind.
    if (!bundle.Subscribe() || model->Subscribe(&epochs, "BWX", kEpochMarkerId) == 0 ||
        model->ExecuteCommand(kMessages, &reply, 3000) != 1) {
      err << "the board's messages could not be enabled: " << reply << "\n";
      result = 1;
    }
    // An interval of zero would divide by zero in the next line.
    const int interval = std::max(1, scenario.epochIntervalMs);
    // The epochs that fit the scenario, both ends included: a last track time of 10 s at 200 ms
    // gives 10000 / 200 + 1 = 51.
    const int count = static_cast<int>(scenario.track.back().timeS * 1000 / interval) + 1;
    bool tracking = false;
    for (int epoch = 1; result == 0 && epoch <= count; ++epoch) {
      // The clock first, then the wait: the simulator has nothing new to send until time has
      // moved.
      clock->Advance(interval);
      if (!epochs.WaitFor(epoch)) {
        err << "epoch " << epoch << " did not come\n";
        result = 1;
        break;
      }
      // As the field control's frame: the origin follows the fix until it is fixed.
      if (state.originLevel < 4) state.MoveOriginToFix();
      // Follows the origin move, so the vessel's position is worked out with the origin already
      // updated for this epoch.
      state.UpdateVesselPosition();
      if (!tracking && state.originLevel > 0) {
        // The track goes in once the origin sits at the vessel, in the engine's local frame.
        HydroGuidance::Curve curve;
        curve.name = L"Track";
        // The origin is subtracted in double before narrowing to float. Near 5000000 a float
        // resolves only half a metre, while a difference such as 5000100.25 - 5000000 = 100.25 is
        // kept exactly.
        for (const auto& p : options.track)
          curve.points.emplace_back(static_cast<float>(p.x - state.origin.x), static_cast<float>(p.y - state.origin.y),
                                    0.0f);
        state.task.AddTrack(curve);
        // The capture needs the track in the task, so it follows AddTrack. The flag then keeps the
        // track from being added again in later epochs.
        state.ReCapture(state.vesselPosition);
        tracking = true;
      }
      state.GuidanceStep();
      // A line is printed for each completed epoch, also for those before the track has gone in.
      out << HydroGuidance::FormatReadout(HydroGuidance::ReadOut(state)) << "\n";
    }
    // Reached on failure too, so the counter is detached before it goes out of scope.
    model->Unsubscribe(&epochs);
  }
  model->Disconnect();
  return result;
}

// The survey layer's system and the engine state over it, with the data folder's task store.
struct TaskBench {
  explicit TaskBench(const CoordinateSystem& system)
      : grid(system),
        ecef(HydroGuidance::GetEcefSystem()),
        state(grid, ecef, records),
        store(state, grid, Util::WideToUtf8(Util::GetDataDirectory()) + "/Guidance") {}
  // The order of these members matters: they are initialised as declared, and the state is built
  // from the conversions and the records, the store from the state and the grid.
  HydroGuidance::SystemConversion grid, ecef;
  HydroGuidance::FixRecords records;
  HydroGuidance::GuidanceState state;
  HydroGuidance::TaskStore store;
};

// Writes one tab-separated line per item: kind, name, 1 or 0 for displayed, number of points. A
// displayed track "Quay" of three points gives track, Quay, 1, 3.
void ShowTask(const HydroGuidance::Task& task, std::ostream& out) {
  auto curves = [&](const char* kind, const std::vector<HydroGuidance::Curve>& list) {
    for (const auto& c : list)
      out << kind << "\t" << Util::WideToUtf8(c.name) << "\t" << (c.displayed ? 1 : 0) << "\t" << c.points.size() << "\n";
  };
  curves("track", task.tracks);
  curves("pipe", task.pipes);
  curves("border", task.borders);
  // A snake shows the number of its base points, then two more columns: whether it is reversed and
  // how many passes it holds.
  for (const auto& s : task.snakes)
    out << "snake\t" << Util::WideToUtf8(s.name) << "\t" << (s.displayed ? 1 : 0) << "\t" << s.basePoints.size()
        << "\treversed " << (s.reversed ? 1 : 0) << "\tpasses " << s.tracks.size() << "\n";
  for (const auto& p : task.specialPoints)
    out << "point\t" << Util::WideToUtf8(p.name) << "\t" << (p.displayed ? 1 : 0) << "\t1\n";
}

// Carries out one task subcommand. The system is made before the subcommand is looked at, so an
// unknown system name returns 1 even when the words after it are wrong as well.
int RunTask(const Arguments& args, const std::string& systemName, const std::string& catalogueOption,
            std::ostream& out, std::ostream& err) {
  const std::string& sub = args[0];
  std::string catalogue = catalogueOption;
  if (catalogue.empty()) catalogue = Util::WideToUtf8(CoordinateSystemsManager().GetDatabasePath());
  CoordinateSystem system;
  std::string error;
  if (!HydroGuidance::MakeCatalogueSystem(catalogue, systemName, system, error)) {
    err << error << "\n";
    return 1;
  }
  TaskBench bench(system);
  bool shown = false;
  // The store reports through this callback. The flag remembers that something was printed, so
  // that "path" does not add a second message.
  bench.store.showMessage = [&](const std::wstring& m) {
    err << Util::WideToUtf8(m) << "\n";
    shown = true;
  };
  // Without a second word the name is empty, but each branch below checks the number of words
  // before using it.
  const std::wstring name = Util::Utf8ToWide(args.size() > 1 ? args[1] : std::string());
  if (sub == "demo" && args.size() == 2) {
    if (!BuildDemoTaskThroughCommands(bench.state, bench.store, bench.grid, bench.records, name, err)) return 1;
    out << "saved " << args[1] << "\n";
    return 0;
  }
  if (sub == "show" && args.size() == 2) {
    if (!bench.store.LoadTask(name)) return 1;
    ShowTask(bench.state.task, out);
    return 0;
  }
  if (sub == "import" && args.size() == 2) {
    // A new task named after the file, every shape of it a track.
    int count = 0;
    // The count is both the index of the next shape and the tally. With three good shapes the
    // indexes 0, 1 and 2 succeed, 3 fails and the count is 3. The first shape that fails ends the
    // import.
    while (HydroGuidance::ImportCurveFromShapefile(bench.state, bench.grid, args[1], count, HydroGuidance::kTrackKind))
      ++count;
    // Cuts the folder and the last extension: "data/lines.shp" becomes "lines.shp", then "lines".
    // A name without a slash starts at 0, and one without a dot is kept whole because substr then
    // gets npos.
    std::string base = args[1].substr(args[1].find_last_of('/') == std::string::npos ? 0 : args[1].find_last_of('/') + 1);
    base = base.substr(0, base.find_last_of('.'));
    if (count == 0) {
      err << "no curve could be imported from " << args[1] << "\n";
      return 1;
    }
    if (!bench.store.SaveTask(Util::Utf8ToWide(base))) return 1;
    out << "imported " << count << " into " << base << "\n";
    return 0;
  }
  if (sub == "path" && args.size() == 3) {
    if (!bench.store.LoadTask(name) || bench.state.task.tracks.empty()) {
      if (!shown) err << "the task has no track to sail\n";
      return 1;
    }
    // The vessel sails the first track, a point every metre, one a second.
    const auto& points = bench.state.task.tracks[0].points;
    // A fixed start instead of the wall clock gives the same recorded times on every run.
    std::int64_t time = 1700000000;
    // Written as i + 1 < size because size() - 1 would wrap around on a track without points.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      const Yt::YVector3f d = points[i + 1] - points[i];
      // At least one step, so two points on the same spot still give one path point and no
      // division by zero.
      const int steps = std::max(1, static_cast<int>(d.Length2()));
      for (int k = 0; k < steps; ++k) {
        HydroGuidance::PathPoint p;
        // The fraction stays below 1: four steps give 0, 0.25, 0.5 and 0.75. The next segment
        // starts on the shared corner, so corners are not recorded twice.
        p.position = points[i] + d * (static_cast<float>(k) / static_cast<float>(steps));
        // In radians, zero along x and growing towards y; a quarter turn, about 1.571, for a
        // segment running purely along y.
        p.angle1 = static_cast<float>(std::atan2(d.y, d.x));
        p.time = time++;
        p.solutionType = 4;
        bench.state.path.Append(p, bench.state.settings.minRecPathPointsDist);
      }
    }
    const HydroGuidance::FileFrame frame{bench.grid, bench.state.origin, bench.state.originLevel};
    if (!HydroGuidance::ExportRecordedPath(bench.state.path, args[2], frame)) {
      err << "Failed to save\n";
      return 1;
    }
    out << "exported " << bench.state.path.Count() << " points\n";
    return 0;
  }
  // Reached by an unknown subcommand and by a known one with the wrong number of words.
  err << "usage: yq-tool " << kHydroUsage << "\n";
  return 2;
}

}  // namespace

int RunHydroGroup(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (!args.empty() && args[0] == "task") {
    // The options after the subcommand's own words.
    Arguments words;
    std::string system, catalogue;
    // Options and words may be mixed in any order. Everything that is not one of the three options
    // counts as a word, so a mistyped option changes the word count and ends in the usage text.
    for (std::size_t i = 1; i < args.size(); ++i) {
      const bool option = args[i] == "--cs" || args[i] == "--catalogue" || args[i] == "--data";
      if (!option) {
        words.push_back(args[i]);
        continue;
      }
      if (i + 1 >= args.size()) {
        // An option without its value empties the words, which makes the check after the loop
        // print the usage.
        words.clear();
        break;
      }
      if (args[i] == "--cs") system = args[i + 1];
      if (args[i] == "--catalogue") catalogue = args[i + 1];
      // Takes effect during parsing, before RunTask asks for the catalogue or the data folder. The
      // variable has to be set before the folder roots are read again and the program paths reset.
      if (args[i] == "--data") {
        ::setenv("YQ_DATA_DIR", args[i + 1].c_str(), 1);
        Util::ReloadFolderRoots();
        Util::ResetProgramPaths();
      }
      ++i;
    }
    if (words.empty() || system.empty()) {
      err << "usage: yq-tool " << kHydroUsage << "\n";
      return 2;
    }
    return RunTask(words, system, catalogue, out, err);
  }
  FollowOptions options;
  bool valid = !args.empty() && args[0] == "follow";
  std::string trackText;
  // Here the arguments come strictly in pairs of option and value, so a lone last word or an
  // unknown option makes the whole line invalid.
  for (std::size_t i = 1; valid && i < args.size(); i += 2) {
    if (i + 1 >= args.size()) {
      valid = false;
    } else if (args[i] == "--scenario") {
      options.scenario = args[i + 1];
    } else if (args[i] == "--cs") {
      options.system = args[i + 1];
    } else if (args[i] == "--track") {
      trackText = args[i + 1];
    } else if (args[i] == "--catalogue") {
      options.catalogue = args[i + 1];
    } else {
      valid = false;
    }
  }
  // A track that was given but cannot be read gets its own message; a missing one leaves the
  // points empty and is caught by the usage check below.
  if (valid && !trackText.empty() && !ParseTrack(trackText, options.track)) {
    err << "--track needs at least two points \"x,y\" separated by \";\"\n";
    return 2;
  }
  if (!valid || options.scenario.empty() || options.system.empty() || options.track.empty()) {
    err << "usage: yq-tool " << kHydroUsage << "\n";
    return 2;
  }
  return Follow(options, out, err);
}

}  // namespace YqTool
