#include "CoGoGroup.h"

#include <cstdlib>
#include <functional>
#include <iomanip>
#include <map>
#include <string>

#include "CoGoLayerTasks.h"
#include "Screens/CoGoScreens/CoGoTasks.h"
#include "Utils/Text/TextConversion.h"

namespace YqTool {

const char* const kCoGoUsage =
    "cogo inverse N1 E1 H1 N2 E2 H2 | direct N E H AZ D DH | diagonals N1 E1 N2 E2 N3 E3 N4 E4 | curve A R |"
    " stake-line N1 E1 N2 E2 number|increment VALUE TRACKS TI | stake-curve N1 E1 N2 E2 A R OFF NP |"
    " --map <data folder>/Maps/<map> --layer <0-9|name> area|length|points [alphabetical|chronological]";

namespace {

constexpr int kSolved = 0;
constexpr int kNoSolution = 1;
constexpr int kBadArguments = 2;

// The task's values after its name, all numbers; false for a missing or unreadable one.
bool Numbers(const Arguments& args, std::size_t first, std::size_t count, std::vector<double>& values) {
  if (args.size() != first + count) return false;
  for (std::size_t i = first; i < args.size(); ++i) {
    char* end = nullptr;
    const double value = std::strtod(args[i].c_str(), &end);
    if (args[i].empty() || *end != '\0') return false;
    values.push_back(value);
  }
  return true;
}

CoordPoint Plane(double north, double east, double height = 0) {
  CoordPoint p;
  p.SetNorth(north).SetEast(east).SetElevation(height);
  return p;
}

void PrintPoint(std::ostream& out, const std::wstring& name, const CoordPoint& p, bool height) {
  out << Util::WideToUtf8(name) << "\t" << p.GetNorth() << "\t" << p.GetEast();
  if (height) out << "\t" << p.GetElevation();
  out << "\n";
}

int NoSolution(std::ostream& err) {
  err << "No solution for the data\n";
  return kNoSolution;
}

int Outcome(CoGoScreens::DivideOutcome outcome, std::ostream& err) {
  if (outcome == CoGoScreens::DivideOutcome::kTooManyPoints) {
    err << "Too many points: at most " << CoGoScreens::kMaxDivisionPoints << " points can be made\n";
    return kNoSolution;
  }
  return outcome == CoGoScreens::DivideOutcome::kSolved ? kSolved : NoSolution(err);
}

using Task = std::function<int(const std::vector<double>&, std::ostream&, std::ostream&)>;

struct TaskEntry {
  std::size_t count;
  Task run;
};

const std::map<std::string, TaskEntry>& Tasks() {
  static const std::map<std::string, TaskEntry> tasks{
      {"inverse",
       {6,
        [](const std::vector<double>& v, std::ostream& out, std::ostream& err) {
          CoGoScreens::InverseResult r;
          if (!CoGoScreens::SolveInverse(Plane(v[0], v[1], v[2]), Plane(v[3], v[4], v[5]), r)) return NoSolution(err);
          out << "azimuth\t" << r.azimuthDegrees << "\ndistance\t" << r.distance << "\ndH\t" << r.heightDifference
              << "\n";
          return kSolved;
        }}},
      {"direct",
       {6,
        [](const std::vector<double>& v, std::ostream& out, std::ostream& err) {
          CoordPoint p2;
          if (!CoGoScreens::SolveDirect(Plane(v[0], v[1], v[2]), v[3], v[4], v[5], p2)) return NoSolution(err);
          PrintPoint(out, L"P2", p2, true);
          return kSolved;
        }}},
      {"diagonals",
       {8,
        [](const std::vector<double>& v, std::ostream& out, std::ostream& err) {
          CoordPoint p5;
          if (!CoGoScreens::SolveDiagonals(Plane(v[0], v[1]), Plane(v[2], v[3]), Plane(v[4], v[5]), Plane(v[6], v[7]),
                                           p5))
            return NoSolution(err);
          PrintPoint(out, L"P5", p5, false);
          return kSolved;
        }}},
      {"curve",
       {2,
        [](const std::vector<double>& v, std::ostream& out, std::ostream& err) {
          CoGo::HorizontalCurve c;
          if (!CoGoScreens::SolveHorizontalCurve(v[0], v[1], c)) return NoSolution(err);
          out << "T\t" << c.Tangent << "\nL\t" << c.ArcLength << "\nE\t" << c.External << "\n2T-L\t" << c.TwoTMinusL
              << "\nM\t" << c.MidOrdinate << "\nc\t" << c.HalfChord << "\ns\t" << c.SmallTangent << "\n";
          return kSolved;
        }}},
      {"stake-curve",
       {8,
        [](const std::vector<double>& v, std::ostream& out, std::ostream& err) {
          CoGo::PointList points;
          const int result = Outcome(CoGoScreens::StakeOutCurve(Plane(v[0], v[1]), Plane(v[2], v[3]), v[4], v[5], v[6],
                                                                static_cast<int>(v[7]), points),
                                     err);
          for (std::size_t i = 0; i < points.size(); ++i)
            PrintPoint(out, L"P" + std::to_wstring(i + 1) + L"_tr", points[i], false);
          return result;
        }}},
  };
  return tasks;
}

// stake-line carries a word among its numbers.
int RunStakeLine(const Arguments& args, std::ostream& out, std::ostream& err) {
  std::vector<double> ends;
  if (args.size() != 9 || (args[5] != "number" && args[5] != "increment")) return kBadArguments;
  const Arguments numbers{args[1], args[2], args[3], args[4], args[6], args[7], args[8]};
  if (!Numbers(numbers, 0, 7, ends)) return kBadArguments;
  const bool numberMode = args[5] == "number";
  const int tracks = static_cast<int>(ends[5]);
  CoGo::PointList points;
  const int result = Outcome(CoGoScreens::StakeOutLine(Plane(ends[0], ends[1]), Plane(ends[2], ends[3]), numberMode,
                                                       ends[4], ends[6], tracks, points),
                             err);
  // The points of the lines before a failing one are the screen's preview, not a result.
  if (result != kSolved) points.clear();
  const int lines = ends[6] == 0 ? 1 : tracks + 1;
  const int perLine = static_cast<int>(points.size()) / (lines > 0 ? lines : 1);
  for (std::size_t i = 0; i < points.size(); ++i)
    PrintPoint(out, CoGoScreens::StakeLinePointName(static_cast<int>(i), perLine), points[i], false);
  return result;
}

}  // namespace

int RunCoGoGroup(const Arguments& args, std::ostream& out, std::ostream& err) {
  // Metres to the tenth of a millimetre and more, degrees to the thousandth of a second.
  out << std::fixed << std::setprecision(6);
  if (!args.empty() && args[0] == "--map") return RunCoGoLayerTask(args, out, err);
  int result = kBadArguments;
  if (!args.empty() && args[0] == "stake-line") {
    result = RunStakeLine(args, out, err);
  } else if (!args.empty()) {
    const auto task = Tasks().find(args[0]);
    std::vector<double> values;
    if (task != Tasks().end() && Numbers(args, 1, task->second.count, values)) result = task->second.run(values, out, err);
  }
  if (result == kBadArguments) err << "usage: yq-tool " << kCoGoUsage << "\n";
  return result;
}

}  // namespace YqTool
