/*
 * Reads scenario text line by line: ParseScenario cuts off the comment, takes the first word as
 * the directive and passes the rest to LineParser, which writes into the caller's Scenario. A
 * handler answers with an empty string or a message, and the first message stops the parsing.
 * Values take effect as their lines are read, so order matters: a "file" line takes the start time
 * known by then, and a "position" line discards the waypoints before it. LoadScenarioFile reads
 * the whole file and hands its text to the same path.
 */
#include "Scenario.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace GnssSim {

bool ParseDateTime(const std::string& text, CalendarTime& time) {
  // Filled as a local copy, so the caller's time stays as it was when the text is refused.
  CalendarTime t;
  char tail = '\0';
  const int n = std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d%c", &t.year, &t.month, &t.day, &t.hour,
                            &t.minute, &t.second, &tail);
  // sscanf counts 6 when the text ends after the seconds and 7 when another character follows;
  // that character has to be the "Z".
  if (n < 6 || (n == 7 && tail != 'Z')) return false;
  if (t.year < 1999 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 ||
      t.minute > 59 || t.second > 59 || t.hour < 0 || t.minute < 0 || t.second < 0)
    return false;
  time = t;
  return true;
}

namespace {

bool ParseSolution(const std::string& text, SolutionType& type) {
  static const std::pair<const char*, SolutionType> names[] = {{"none", SolutionType::None},
                                                               {"standalone", SolutionType::Standalone},
                                                               {"dgps", SolutionType::Dgps},
                                                               {"float", SolutionType::Float},
                                                               {"fixed", SolutionType::Fixed}};
  for (const auto& name : names)
    if (text == name.first) {
      type = name.second;
      return true;
    }
  return false;
}

// Takes everything left on the line, inner blanks included, and drops only the leading blanks.
// Values of several words survive this way, where a plain extraction would stop at the first
// blank. Nothing left gives an empty string.
std::string RestOfLine(std::istringstream& in) {
  std::string rest;
  std::getline(in, rest);
  const std::size_t first = rest.find_first_not_of(" \t");
  return first == std::string::npos ? std::string() : rest.substr(first);
}

// Holds a reference, so the scenario must outlive the parser. Handlers that add a list entry fill
// a local value first and store it only once the line has passed their checks, which keeps
// half-read entries out of the lists.
class LineParser {
 public:
  explicit LineParser(Scenario& scenario) : s_(scenario) {}

  // Empty on success.
  std::string Parse(const std::string& keyword, std::istringstream& in) {
    if (keyword == "seed") return Read(in, s_.seed) ? "" : "seed needs a number";
    if (keyword == "start") {
      std::string text;
      return in >> text && ParseDateTime(text, s_.startUtc) ? "" : "start needs YYYY-MM-DDThh:mm:ss";
    }
    if (keyword == "rate") return ParseRate(in);
    if (keyword == "position") return ParsePoint(in, true);
    if (keyword == "waypoint") return ParsePoint(in, false);
    if (keyword == "hold-track") {
      s_.trackHeld = true;
      std::string extra;
      return in >> extra ? "hold-track takes nothing" : "";
    }
    // A negative heldEpochS means that the scenario runs, so a negative second cannot be held and
    // is refused here.
    if (keyword == "hold-epoch") {
      std::string extra;
      return Read(in, s_.heldEpochS) && std::isfinite(s_.heldEpochS) && s_.heldEpochS >= 0 && !(in >> extra)
                 ? ""
                 : "hold-epoch needs seconds (0 or more)";
    }
    if (keyword == "clock-unset") {
      s_.clockUnset = true;
      std::string extra;
      return in >> extra ? "clock-unset takes nothing" : "";
    }
    if (keyword == "accuracy") return ParseAccuracy(in);
    // 31 is also the most satellites that one observation message of the RTCM encoder can count.
    if (keyword == "satellites")
      return Read(in, s_.gpsSatellites) && Read(in, s_.glonassSatellites) && s_.gpsSatellites >= 0 &&
                     s_.gpsSatellites <= 31 && s_.glonassSatellites >= 0 && s_.glonassSatellites <= 24
                 ? ""
                 : "satellites needs GPS (0-31) and GLONASS (0-24) counts";
    if (keyword == "mask") return Read(in, s_.elevationMaskDeg) ? "" : "mask needs degrees";
    if (keyword == "geoid") return Read(in, s_.geoidSeparationM) ? "" : "geoid needs metres";
    if (keyword == "correction-age") return Read(in, s_.correctionAgeS) ? "" : "correction-age needs seconds";
    if (keyword == "link-quality")
      return Read(in, s_.linkQualityPercent) && s_.linkQualityPercent >= 0 && s_.linkQualityPercent <= 100
                 ? ""
                 : "link-quality needs a percentage";
    if (keyword == "fault") return ParseFault(in);
    if (keyword == "param") return ParseParam(in);
    if (keyword == "output") return ParseOutput(in);
    if (keyword == "login") return ParseLogin(in);
    if (keyword == "baud") return Read(in, s_.serialRate) && s_.serialRate > 0 ? "" : "baud needs a rate";
    if (keyword == "rtscts") return ParseFlow(in);
    if (keyword == "file") return ParseFile(in);
    if (keyword == "station") return ParseStation(in);
    if (keyword == "base") return ParseBase(in);
    // This and the next four directives get only their own part of the scenario; the functions
    // they call follow the same rule of an empty string for success.
    if (keyword == "firmware") return ParseFirmwareLine(in, s_.firmware);
    if (keyword == "slip") return ParseSlipLine(in, s_.slips);
    if (keyword == "attitude") return ParseAttitudeLine(in, s_.attitude);
    if (keyword == "spectrum") return ParseSpectrumLine(in, s_.spectrum);
    if (keyword == "css") return ParseCycleSlipLine(in, s_.cycleSlips);
    if (keyword == "reply-split")
      return Read(in, s_.replySplit) && s_.replySplit >= 16 && s_.replySplit <= 4000
                 ? ""
                 : "reply-split needs 16-4000";
    return "unknown directive \"" + keyword + "\"";
  }

 private:
  // Extracts one blank-delimited word or number. After a failure the stream stays failed, so
  // chained reads fail too and a single message can cover the whole line.
  template <class T>
  static bool Read(std::istringstream& in, T& value) {
    return static_cast<bool>(in >> value);
  }

  std::string ParseRate(std::istringstream& in) {
    double hz = 0;
    if (!Read(in, hz) || hz <= 0 || hz > 50) return "rate needs 0 < Hz <= 50";
    // Rounds to whole milliseconds: 3 Hz gives 333 ms and 50 Hz gives 20 ms, the shortest
    // interval.
    s_.epochIntervalMs = std::max(20, static_cast<int>(1000.0 / hz + 0.5));
    return {};
  }

  // Serves both "position" and "waypoint". Only a waypoint carries a time; the starting position
  // keeps the default of second 0.
  std::string ParsePoint(std::istringstream& in, bool start) {
    TrackPoint point;
    if (!start && !Read(in, point.timeS)) return "waypoint needs T LAT LON HEIGHT";
    if (!Read(in, point.latitudeDeg) || !Read(in, point.longitudeDeg) || !Read(in, point.heightM))
      return start ? "position needs LAT LON HEIGHT" : "waypoint needs T LAT LON HEIGHT";
    if (point.latitudeDeg < -90 || point.latitudeDeg > 90 || point.longitudeDeg < -180 ||
        point.longitudeDeg > 180)
      return "latitude or longitude out of range";
    if (start) {
      // Replaces the whole track, including the default point, so waypoints belong after the
      // position line.
      s_.track.assign(1, point);
      return {};
    }
    // Relies on the track never being empty: it starts with a default point and "position" leaves
    // one. Equal times are refused as well, so a waypoint at second 0 right after "position"
    // fails.
    if (point.timeS <= s_.track.back().timeS) return "waypoints must follow in time";
    s_.track.push_back(point);
    return {};
  }

  std::string ParseAccuracy(std::istringstream& in) {
    AccuracyStep step;
    std::string type;
    if (!Read(in, step.timeS) || !Read(in, type) || !ParseSolution(type, step.solution))
      return "accuracy needs T none|standalone|dgps|float|fixed SIGMA_H SIGMA_V";
    if (!Read(in, step.sigmaHorizontalM) || !Read(in, step.sigmaVerticalM) || step.sigmaHorizontalM < 0 ||
        step.sigmaVerticalM < 0)
      return "accuracy needs T TYPE SIGMA_H SIGMA_V";
    // A step at second 0 takes the place of the one already there, usually the default. Without
    // this, two steps would claim the start.
    if (step.timeS == 0)
      s_.accuracy.erase(std::remove_if(s_.accuracy.begin(), s_.accuracy.end(),
                                       [](const AccuracyStep& a) { return a.timeS == 0; }),
                        s_.accuracy.end());
    s_.accuracy.push_back(step);
    // Lines may come in any order: "accuracy 60 ..." followed by "accuracy 0 ..." ends up as 0,
    // 60. The stable sort keeps steps of equal time in the order they were written.
    std::stable_sort(s_.accuracy.begin(), s_.accuracy.end(),
                     [](const AccuracyStep& a, const AccuracyStep& b) { return a.timeS < b.timeS; });
    return {};
  }

  // The words after KIND depend on the kind, and fields a kind does not read keep their defaults.
  // Faults are stored in the order of their lines, not sorted by time.
  std::string ParseFault(std::istringstream& in) {
    Fault fault;
    std::string kind;
    if (!Read(in, fault.timeS) || fault.timeS < 0 || !Read(in, kind)) return "fault needs T KIND ...";
    if (kind == "silence") {
      fault.kind = FaultKind::Silence;
      if (!Read(in, fault.durationS) || fault.durationS <= 0) return "fault silence needs a duration";
    } else if (kind == "checksum") {
      fault.kind = FaultKind::BadChecksum;
      if (!Read(in, fault.count) || fault.count <= 0) return "fault checksum needs a count";
    } else if (kind == "error") {
      fault.kind = FaultKind::ErrorReply;
      if (!Read(in, fault.count) || fault.count <= 0) return "fault error needs a count";
      // The rest of the line is optional and may contain blanks, so a fault can be tied to a
      // command of several words.
      fault.match = RestOfLine(in);
    } else if (kind == "slow") {
      fault.kind = FaultKind::SlowReply;
      // The delay comes before the count: "fault 30 slow 500 3" means 500 ms for 3 replies.
      if (!Read(in, fault.delayMs) || !Read(in, fault.count) || fault.delayMs <= 0 || fault.count <= 0)
        return "fault slow needs DELAY_MS COUNT";
    } else if (kind == "repeat") {
      fault.kind = FaultKind::LostAck;
      if (!Read(in, fault.count) || fault.count <= 0) return "fault repeat needs a count";
    } else if (kind == "disconnect") {
      fault.kind = FaultKind::Disconnect;
    } else {
      return "unknown fault \"" + kind + "\"";
    }
    s_.faults.push_back(fault);
    return {};
  }

  std::string ParseParam(std::istringstream& in) {
    std::string path;
    if (!Read(in, path)) return "param needs PATH VALUE";
    // The value may be empty, unlike an output list. Repeated paths are all kept, in file order,
    // and the path itself is not checked here.
    s_.parameters.emplace_back(path, RestOfLine(in));
    return {};
  }

  std::string ParseOutput(std::istringstream& in) {
    std::string port;
    if (!Read(in, port)) return "output needs PORT LIST";
    const std::string list = RestOfLine(in);
    if (list.empty()) return "output needs PORT LIST";
    s_.output.emplace_back(port, list);
    return {};
  }

  std::string ParseLogin(std::istringstream& in) {
    if (!Read(in, s_.loginUser)) return "login needs USER PASSWORD";
    s_.loginPassword = RestOfLine(in);
    // Only a login line sets this flag; the password may be empty or contain blanks.
    s_.loginChecked = true;
    return {};
  }

  std::string ParseFlow(std::istringstream& in) {
    std::string wiring;
    // The result can be ignored: a missing word leaves the text empty, which ends in the error
    // branch below.
    Read(in, wiring);
    if (wiring == "wired")
      s_.flow = FlowWiring::Wired;
    else if (wiring == "unwired")
      s_.flow = FlowWiring::Unwired;
    else if (wiring == "board")
      s_.flow = FlowWiring::FollowBoard;
    else
      return "rtscts needs wired|unwired|board";
    return {};
  }

  std::string ParseFile(std::istringstream& in) {
    FileSpec file;
    // The default when the line names no time. It copies the start time known so far, so a "start"
    // line further down does not change it.
    file.time = s_.startUtc;
    if (!Read(in, file.name) || !Read(in, file.size) || file.size < 0) return "file needs NAME SIZE";
    // Refuses path separators and a set of punctuation characters anywhere in the name.
    if (file.name.find_first_of("/\\,{}=;%@") != std::string::npos) return "file name must be a plain name";
    std::string time;
    if (Read(in, time) && !ParseDateTime(time, file.time)) return "file time needs YYYY-MM-DDThh:mm:ss";
    s_.files.push_back(file);
    return {};
  }

  std::string ParseStation(std::istringstream& in) {
    if (!Read(in, s_.station.stationId) || s_.station.stationId < 0 || s_.station.stationId > 4095)
      return "station needs an id 0-4095";
    // Read into a local because a failed extraction can store 0, which would overwrite the height
    // already set.
    double height = 0;
    if (Read(in, height)) s_.station.antennaHeightM = height;
    return {};
  }

  std::string ParseBase(std::istringstream& in) {
    // Starts from a fresh record, so a second base line replaces the first completely, and
    // "present" reaches the scenario only when all four values were read.
    BaseInfo base;
    base.present = true;
    if (!Read(in, base.stationId) || !Read(in, base.latitudeDeg) || !Read(in, base.longitudeDeg) ||
        !Read(in, base.heightM))
      return "base needs ID LAT LON HEIGHT";
    s_.base = base;
    return {};
  }

  Scenario& s_;
};

}  // namespace

bool ParseScenario(const std::string& text, Scenario& scenario, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  LineParser parser(scenario);
  // Blank and comment lines are counted too, so the number in the error matches the line in the
  // text.
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::size_t hash = line.find('#');
    // Cut before any directive is read, so no value, not even a quoted one, can contain "#".
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream in(line);
    std::string keyword;
    if (!(in >> keyword)) continue;
    const std::string problem = parser.Parse(keyword, in);
    if (!problem.empty()) {
      error = "line " + std::to_string(number) + ": " + problem;
      return false;
    }
  }
  return true;
}

bool LoadScenarioFile(const std::string& path, Scenario& scenario, std::string& error) {
  std::ifstream file(path);
  // A file that cannot be opened leaves the scenario untouched.
  if (!file) {
    error = "cannot read " + path;
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  return ParseScenario(text.str(), scenario, error);
}

}  // namespace GnssSim
