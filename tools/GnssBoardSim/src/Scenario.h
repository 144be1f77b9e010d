#pragma once
// The plain-text scenario that drives a simulated board: where it is and how it moves, how good
// its solution is over time, what it tracks, which faults strike when, and how its ports and
// parameters start. One directive per line; "#" starts a comment. README.md lists the lines.

#include "EpochSnapshot.h"
#include "FirmwareScenario.h"
#include "Rtcm3Encoder.h"
#include "AttitudeScenario.h"
#include "CycleSlipScenario.h"
#include "SlipScenario.h"
#include "SpectrumScenario.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace GnssSim {

struct TrackPoint {
  double timeS = 0;
  double latitudeDeg = 0, longitudeDeg = 0, heightM = 0;
};

struct AccuracyStep {
  double timeS = 0;
  SolutionType solution = SolutionType::Standalone;
  double sigmaHorizontalM = 1.5, sigmaVerticalM = 3.0;
};

enum class FaultKind { Silence, BadChecksum, ErrorReply, SlowReply, Disconnect, LostAck };

struct Fault {
  double timeS = 0;
  FaultKind kind = FaultKind::Silence;
  double durationS = 0;  // Silence
  int count = 1;         // BadChecksum, ErrorReply, SlowReply, LostAck
  int delayMs = 0;       // SlowReply
  std::string match;     // ErrorReply: only commands whose text starts with it (empty: any)
};

// How the board's RTS/CTS lines reach the serial port: wired (the program may switch hardware
// flow control on), unwired (with flow control on the program can send nothing), or following
// the board's own "rtscts" setting.
enum class FlowWiring { Wired, Unwired, FollowBoard };

struct FileSpec {
  std::string name;
  std::int64_t size = 0;
  CalendarTime time;
};

struct BaseInfo {
  bool present = false;
  int stationId = 0;
  double latitudeDeg = 0, longitudeDeg = 0, heightM = 0;
};

struct Scenario {
  std::uint64_t seed = 1;
  CalendarTime startUtc{2024, 3, 1, 10, 0, 0, 0};
  int epochIntervalMs = 1000;
  std::vector<TrackPoint> track{{0, 55.7558, 37.6173, 150.0}};
  // "hold-track": the track stands at its first point until the control line "walk" releases it;
  // its times then count from the release (a test walks the board when it is ready, not at a
  // second it had to guess).
  bool trackHeld = false;
  // "clock-unset": the board does not know the time until the control line "clock" sets it; its
  // ZDA carries empty time and date fields until then (a program that takes its clock from the
  // board then takes it when the test says, not at a second counted from the board's start).
  bool clockUnset = false;
  // "hold-epoch T": every epoch tells the scenario as it stands at second T (position, solution,
  // satellites, their signals and lock counters, the data link's message count); only the epochs'
  // time runs on. A run that looks at the board at moments of its own choosing (the screen
  // gallery) then reads the same figures at every moment. Below 0: the scenario runs.
  double heldEpochS = -1;
  std::vector<AccuracyStep> accuracy{{0, SolutionType::Standalone, 1.5, 3.0}};
  int gpsSatellites = 10;
  int glonassSatellites = 7;
  double elevationMaskDeg = 10;
  double geoidSeparationM = 14.5;
  double correctionAgeS = 1.0;
  double linkQualityPercent = 100.0;
  std::vector<Fault> faults;
  std::vector<std::pair<std::string, std::string>> parameters;
  std::vector<std::pair<std::string, std::string>> output;  // port path, message list
  bool loginChecked = false;
  std::string loginUser, loginPassword;
  int serialRate = 115200;
  FlowWiring flow = FlowWiring::Wired;
  std::vector<FileSpec> files;
  StationInfo station{1, 0.0, "KLVORVANTE_YQ   NONE", "SIM00000001"};
  BaseInfo base;
  std::size_t replySplit = 1024;  // values longer than this go out in several reply parts
  FirmwareScenario firmware;
  std::vector<SlipEvent> slips;
  std::vector<AttitudePoint> attitude;
  SpectrumScenario spectrum;
  CycleSlipScenario cycleSlips;
};

// Parses the text on top of the defaults in `scenario`. On failure `error` says "line N: ..."
// and the scenario holds the lines before the faulty one.
bool ParseScenario(const std::string& text, Scenario& scenario, std::string& error);
bool LoadScenarioFile(const std::string& path, Scenario& scenario, std::string& error);
// "YYYY-MM-DDThh:mm:ss" with an optional "Z", as the `start` line writes it.
bool ParseDateTime(const std::string& text, CalendarTime& time);

}  // namespace GnssSim
