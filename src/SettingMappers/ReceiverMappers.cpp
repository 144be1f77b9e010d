/*
 * Carries receiver settings to the board, to the command port's model and to the port loggers.
 * ReceiverRegistrations pairs each table row with a creator for a mapper class that has the row's
 * index in its type. When such a mapper executes, it finds its row again by that index, and
 * RunOnReceiver fetches the command model, calls the row's function and logs a refusal or a
 * missing value. Settings of the program's own model go through RunOnModel instead, and the
 * logging switches go straight to the receiver's stream loggers. Registrations keep the table
 * order, which matters where two rows write the same board parameter.
 */
#include "SettingMappers/ReceiverMappers.h"

#include <cmath>
#include <utility>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "ReceiverServices/ReceiverParameters.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Formats/NumberParsing.h"
#include "SettingMappers/MapperHooks.h"
#include "SettingMappers/MapperSupport.h"

namespace SettingMappers {
namespace {

namespace RP = ReceiverParameters;
using Model = WQRM::ReceiverModelPtr;
using Settings::SettingMapper;

// 1 applied, 0 refused by the receiver, -1 no value to send.
enum Outcome : int { NoValue = -1, Refused = 0, Applied = 1 };
using Apply = int (*)(const Model&, const SettingMapper&);

// Takes a bool, so a call that answers with an int has to be compared with 1 before it comes here,
// as the SetRtkPlus row does; a bare -1 would convert to true and count as applied.
Outcome Done(bool ok) { return ok ? Applied : Refused; }

// Applied here means only that a number was read, not that anything was sent. Callers test for
// NoValue alone and then take their result from the receiver's answer. `value` is overwritten in
// both cases and holds kNoInt after a failure.
int IntOrNone(const SettingMapper& mapper, int& value) {
  value = InputInt(mapper);
  return value == kNoInt ? NoValue : Applied;
}

// `apply` is a plain function pointer, so a row's lambda can capture nothing and gets all it needs
// from the model and the mapper. `changeOnly` comes last with a default so that rows can leave it
// out; it is passed on unchanged to the registration.
struct Mapping {
  const char* id;
  const char* mapper;
  const char* operation;
  ReceiverGroup group;
  Apply apply;
  bool changeOnly = false;
};

// The ASIC runs at a new frequency only after a restart, so a changed frequency resets the board
// (the program connects again). When nothing changed or the board refused, the setting shows the
// frequency the board runs at (written without running mappers, so this does not start again).
int AsicFrequency(const Model& model, const SettingMapper& mapper) {
  // The number is not rejected at once when unusable: the read back below has to happen first, so
  // that a bad text in the setting is replaced by the board's frequency.
  const double frequency = InputDouble(mapper);
  const bool usable = std::isfinite(frequency);
  WQRM::WQReceiver* receiver = ReceiverFor(mapper.GetName());
  if (!receiver) return NoValue;
  // With `true` the board is reset, so an accepted change returns here and skips the read back.
  // False covers both an unchanged frequency and a refusal; the comparison at the end tells them
  // apart.
  if (usable && receiver->SetAsicFreq(frequency, true)) return Applied;
  double current = 0;
  // If the read fails, `current` stays 0 and the setting keeps its text; a requested frequency
  // other than 0 then ends as Refused.
  if (RP::GetAsicFrequency(model, &current) && mapper.GetSetting(0))
    Settings::SetValueByKey(mapper.GetSetting(0)->GetId().c_str(), current, 2);
  if (!usable) return NoValue;
  // With the board at 50, a request for 50 comes back false from SetAsicFreq, is read back as 50
  // and counts as Applied, so nothing is logged. A refused request for 60 puts 50 back in the
  // setting and returns Refused.
  return current == frequency ? Applied : Refused;
}

// The position of an item of the "Sync to" list, which is the board's own order of time scales;
// -1 for any other text (that list writes "Glonass", in mixed case).
int ReferenceTimeFromName(const std::wstring& name) {
  // The position in this list is the value sent to the board, so the order must not change: "GPS"
  // gives 0 and "UTC SU" gives 3. The loop bound has to follow the length of the list.
  static const wchar_t* const names[] = {L"GPS", L"Glonass", L"UTC", L"UTC SU"};
  for (int i = 0; i < 4; ++i)
    if (name == names[i]) return i;
  return -1;
}

// The raw-data time scale: the time-system list writes "GLONASS"; -1 for a text that is no scale.
int TimeSystemFromName(const std::wstring& name) {
  // Only the upper-case spelling needs its own case. Every other text goes through the "Sync to"
  // names, so "Glonass" in mixed case is accepted here as well.
  return name == L"GLONASS" ? RP::TimeScaleGlonass : ReferenceTimeFromName(name);
}

// The board's frequency mode from the two switches of the Advanced screen: the input when it is
// on, else the output when that is on, else neither.
int FrequencyMode() {
  // Both switches are read from the settings and not from the mapper's input, so the mapper gives
  // the same mode whichever of the two started it. With both on the result is 1, with the output
  // alone 2, with neither 0.
  if (SettingText("Stng/Gnss_Advanced/freq_input_state") == L"on") return 1;
  return SettingText("Stng/Gnss_Advanced/freq_output_state") == L"on" ? 2 : 0;
}

// A frequency in whole MHz, the board's unit; -1 for a text that is no frequency.
int WholeMegahertz(const SettingMapper& mapper) {
  const double mhz = InputDouble(mapper);
  // The upper bound is checked before the rounding, which keeps the result within an int. 10.4
  // gives 10 and 10.5 gives 11, because lround takes halves away from zero. -1 can't be mistaken
  // for a frequency, since negative input is rejected.
  return std::isfinite(mhz) && mhz > 0 && mhz < 1e6 ? static_cast<int>(std::lround(mhz)) : -1;
}

// A row's position is the template index of its mapper class, so the table, the classes and the
// creators stay in step when rows are added. The lambdas spell out `-> int` because Done returns
// Outcome, and a lambda returning Outcome would not convert to the Apply pointer type. The track_
// rows pass the inverted switch: "on" sends false, since SetSatelliteLock is told what not to
// track.
const Mapping kMappings[] = {
    {"Stng/Gnss/dynamics", "GnssDynamicsMapper", "SetTrackingLoops", ReceiverGroup::Board,
     [](const Model& m, const SettingMapper& s) -> int {
       // There is no NoValue case here, because DynamicsCodeFromName has a code for every text,
       // even an empty one.
       return Done(RP::SetTrackingLoops(m, DynamicsCodeFromName(InputText(s))));
     }},
    {"Stng/Gnss/elevation_mask", "ElevationMaskMapper", "SetLockElevationMask", ReceiverGroup::Board,
     [](const Model& m, const SettingMapper& s) -> int {
       int degrees = 0;
       return IntOrNone(s, degrees) == NoValue ? NoValue : Done(RP::SetLockElevationMask(m, degrees));
     }},
    {"Stng/Gnss/position_rate", "PositionRateMapper", "SetPositionRate", ReceiverGroup::Board,
     [](const Model& m, const SettingMapper& s) -> int {
       const double hz = InputDouble(s);
       // The limit is tested before the rounding so that the conversion to int stays in range: 4.6
       // goes out as 5, while 1000.5 sends nothing.
       if (!std::isfinite(hz) || std::fabs(hz) > 1000) return NoValue;
       return Done(RP::SetPositionRate(m, static_cast<int>(std::lround(hz))));
     }},
    {"Stng/Gnss/use_gps", "UseGpsMapper", "SetPositionSystems(GPS)", ReceiverGroup::Board,
     [](const Model& m, const SettingMapper& s) -> int { return Done(RP::SetPositionSystems(m, RP::SystemGps, InputBool(s))); }},
    {"Stng/Gnss/use_glonass", "UseGlonassMapper", "SetPositionSystems(GLONASS)", ReceiverGroup::Board,
     [](const Model& m, const SettingMapper& s) -> int { return Done(RP::SetPositionSystems(m, RP::SystemGlonass, InputBool(s))); }},
    {"Stng/Gnss/use_galileo", "UseGalileoMapper", "SetPositionSystems(Galileo)", ReceiverGroup::Board,
     [](const Model& m, const SettingMapper& s) -> int { return Done(RP::SetPositionSystems(m, RP::SystemGalileo, InputBool(s))); }},
    {"Stng/Gnss/use_sbas", "UseSbasMapper", "SetPositionSystems(SBAS)", ReceiverGroup::Board,
     [](const Model& m, const SettingMapper& s) -> int { return Done(RP::SetPositionSystems(m, RP::SystemSbas, InputBool(s))); }},
    {"Stng/Gnss/track_gps_sat", "TrackGpsMapper", "SetSatelliteLock(GPS, not tracked)", ReceiverGroup::Board,
     [](const Model& m, const SettingMapper& s) -> int { return Done(RP::SetSatelliteLock(m, RP::SystemGps, !InputBool(s))); }},
    {"Stng/Gnss/track_glonass_sat", "TrackGlonassMapper", "SetSatelliteLock(GLONASS, not tracked)", ReceiverGroup::Board,
     [](const Model& m, const SettingMapper& s) -> int { return Done(RP::SetSatelliteLock(m, RP::SystemGlonass, !InputBool(s))); }},
    {"Stng/Gnss/track_sbas_sat", "TrackSbasMapper", "SetSatelliteLock(SBAS, not tracked)", ReceiverGroup::Board,
     [](const Model& m, const SettingMapper& s) -> int { return Done(RP::SetSatelliteLock(m, RP::SystemSbas, !InputBool(s))); }},
    // The receiver itself holds back raw-data records while it sees too few satellites.
    {"Stng/Gnss/RecordData/SatellitesLimit", "SatellitesLimitMapper", "SetMinSatellitesForRecording",
     ReceiverGroup::Board,
     [](const Model& m, const SettingMapper& s) -> int {
       int count = 0;
       return IntOrNone(s, count) == NoValue ? NoValue : Done(RP::SetMinSatellitesForRecording(m, count));
     }},
    {"Stng/Gnss/Interference_Rejection", "InterferenceRejectionMapper", "SetAjmMode", ReceiverGroup::Board,
     [](const Model& m, const SettingMapper& s) -> int { return Done(RP::SetAjmMode(m, InputBool(s))); }},
    {"Stng/Gnss/ASIC_Frequency", "AsicFrequencyMapper", "SetAsicFreq with a reset (GetAsicFrequency read back when unchanged or refused)",
     ReceiverGroup::Board, &AsicFrequency},
    {"Stng/Gnss/RTK/Recheck_RTK", "RtkRecheckMapper", "SetRtkCheck", ReceiverGroup::Advanced,
     [](const Model& m, const SettingMapper& s) -> int {
       int value = 0;
       return IntOrNone(s, value) == NoValue ? NoValue : Done(RP::SetRtkCheck(m, value));
     }},
    // How long the RTK engine goes on with corrections that stopped arriving.
    {"Stng/Gnss/ReceiveData/Extrapolate", "ExtrapolateMapper", "SetPdTextr", ReceiverGroup::Advanced,
     [](const Model& m, const SettingMapper& s) -> int {
       const double seconds = InputDouble(s);
       // Zero is a valid time and is sent; a negative number or a text that is no number leaves
       // the receiver's value as it is.
       return std::isfinite(seconds) && seconds >= 0 ? Done(RP::SetPdTextr(m, seconds)) : NoValue;
     }},
    {"Stng/Gnss/RTK/MaxSats", "RtkMaxSatsMapper", "SetMaxSatellites", ReceiverGroup::Advanced,
     [](const Model& m, const SettingMapper& s) -> int {
       int value = 0;
       return IntOrNone(s, value) == NoValue ? NoValue : Done(RP::SetMaxSatellites(m, value));
     }},
    {"Stng/Gnss/RTK/WL", "RtkWideLaneMapper", "SetPdWlMode", ReceiverGroup::Advanced,
     [](const Model& m, const SettingMapper& s) -> int { return Done(RP::SetPdWlMode(m, InputBool(s))); }},
    {"Stng/Gnss/RTK/SE", "RtkSingleEpochMapper", "SetPdSeMode", ReceiverGroup::Advanced,
     [](const Model& m, const SettingMapper& s) -> int { return Done(RP::SetPdSeMode(m, InputBool(s))); }},
    {"Stng/Gnss/RTK/RTKPlusPlus", "RtkPlusMapper", "SetRtkPlus", ReceiverGroup::Advanced,
     [](const Model& m, const SettingMapper& s) -> int { return Done(RP::SetRtkPlus(m, InputBool(s)) == 1); }},
    {"Stng/Gnss/RTK/AFixingConfidenceLevel", "FixConfidenceMapper", "SetAmbiguityFixLevel", ReceiverGroup::Advanced,
     [](const Model& m, const SettingMapper& s) -> int {
       const int level = FixLevelFromName(InputText(s));
       // An unknown level name stops here, so the -1 never reaches the receiver as a level.
       return level < 0 ? NoValue : Done(RP::SetAmbiguityFixLevel(m, level));
     }},
    {"Stng/Gnss/Spectrum/AgcPercents", "AgcPercentsMapper", "SetAgcPercents", ReceiverGroup::Advanced,
     [](const Model& m, const SettingMapper& s) -> int {
       int value = 0;
       return IntOrNone(s, value) == NoValue ? NoValue : Done(RP::SetAgcPercents(m, value));
     }},
    // After the dynamics mapper, which writes the same bandwidths: at a start the preset the user
    // chose on the Advanced screen is the one the board keeps.
    {"Stng/Gnss_Advanced/tracking_loops", "TrackingLoopsMapper", "SetTrackingLoops", ReceiverGroup::Board,
     [](const Model& m, const SettingMapper& s) -> int {
       const int code = TrackingLoopsCodeFromName(InputText(s));
       // Unlike the dynamics row, an unknown text sends nothing, which leaves in place the
       // bandwidths that row wrote before.
       return code < 0 ? NoValue : Done(RP::SetTrackingLoops(m, code));
     }},
    {"Stng/Gnss_Advanced/time_system", "TimeSystemMapper", "SetRawTimeReference", ReceiverGroup::Board,
     [](const Model& m, const SettingMapper& s) -> int {
       const int scale = TimeSystemFromName(InputText(s));
       return scale < 0 ? NoValue : Done(RP::SetRawTimeReference(m, scale));
     }},
    {"Stng/Gnss_Advanced/TimingSignals/synch_to", "TimingSignalsRefTimeMapper", "SetPpsTimeScale, SetEventTimeScale",
     ReceiverGroup::Board,
     [](const Model& m, const SettingMapper& s) -> int {
       // The PPS output and the event input follow the same time scale.
       const int scale = ReferenceTimeFromName(InputText(s));
       if (scale < 0) return NoValue;
       // The && stops at the first refusal: if the PPS scale is refused, the event scale is not
       // sent. If only the event scale is refused, the PPS output has already moved to the new
       // scale and the outcome is still Refused.
       return Done(RP::SetPpsTimeScale(m, scale) && RP::SetEventTimeScale(m, scale));
     }},
    {"Stng/Gnss_Advanced/TimingSignals/RisingEdge/PPS", "PPSEdgeMapper", "SetPpsEdge", ReceiverGroup::Board,
     [](const Model& m, const SettingMapper& s) -> int { return Done(RP::SetPpsEdge(m, InputBool(s))); }},
    {"Stng/Gnss_Advanced/TimingSignals/RisingEdge/Event", "EventEdgeMapper", "SetEventEdge", ReceiverGroup::Board,
     [](const Model& m, const SettingMapper& s) -> int { return Done(RP::SetEventEdge(m, InputBool(s))); }},
    {"Stng/Gnss_Advanced/TimingSignals/PPSFrequency", "PPSFrequencyMapper", "SetPpsRate", ReceiverGroup::Board,
     [](const Model& m, const SettingMapper& s) -> int {
       const double hz = InputDouble(s);
       // The rate goes out as a double, without rounding, and 0 is passed on like any other rate.
       return std::isfinite(hz) && hz >= 0 ? Done(RP::SetPpsRate(m, hz)) : NoValue;
     }},
    {"Stng/Gnss_Advanced/TimingSignals/PPSPulseDuration", "PPSPulseDurationMapper", "SetPpsPulseLength",
     ReceiverGroup::Board,
     [](const Model& m, const SettingMapper& s) -> int {
       int nanoseconds = 0;
       return IntOrNone(s, nanoseconds) == NoValue ? NoValue : Done(RP::SetPpsPulseLength(m, nanoseconds));
     }},
    {"Stng/Gnss_Advanced/TimingSignals/PPSPulseOffset", "PPSPulseOffsetMapper", "SetPpsPulseOffset", ReceiverGroup::Board,
     [](const Model& m, const SettingMapper& s) -> int {
       int offset = 0;
       return IntOrNone(s, offset) == NoValue ? NoValue : Done(RP::SetPpsPulseOffset(m, offset));
     }},
    {"Stng/Gnss_Advanced/freq_input_state", "FreqStateMapper", "SetFrequencyMode", ReceiverGroup::Board,
     [](const Model& m, const SettingMapper&) -> int { return Done(RP::SetFrequencyMode(m, FrequencyMode())); }},
    {"Stng/Gnss_Advanced/freq_output_state", "FreqStateMapper", "SetFrequencyMode", ReceiverGroup::Board,
     [](const Model& m, const SettingMapper&) -> int { return Done(RP::SetFrequencyMode(m, FrequencyMode())); }, true},
    {"Stng/Gnss_Advanced/freq_input_value", "FreqInputValueMapper", "SetFrequencyInput", ReceiverGroup::Board,
     [](const Model& m, const SettingMapper& s) -> int {
       const int mhz = WholeMegahertz(s);
       // The -1 of WholeMegahertz serves as the "no value" mark, so it has to be caught before the
       // call.
       return mhz < 0 ? NoValue : Done(RP::SetFrequencyInput(m, mhz));
     }},
    {"Stng/Gnss_Advanced/freq_output_value", "FreqOutputValueMapper", "SetFrequencyOutput", ReceiverGroup::Board,
     [](const Model& m, const SettingMapper& s) -> int {
       const int mhz = WholeMegahertz(s);
       return mhz < 0 ? NoValue : Done(RP::SetFrequencyOutput(m, mhz));
     }},
};
// Sizes both the index sequence and the registration loop, so there is exactly one creator for
// each row.
constexpr std::size_t kMappingCount = sizeof(kMappings) / sizeof(kMappings[0]);

// Runs `apply` against the connected command port and reports what went wrong, once.
template <class Body>
void RunOnReceiver(const std::string& name, Body body) {
  // Without a model the body does not run, so the bodies can use their model without checking it.
  Model model = CommandModelFor(name);
  if (!model) return;
  // Applied is the silent case. The outcome is an int because the row functions return int; their
  // values must stay those of Outcome for the two tests below.
  const int outcome = body(model);
  if (outcome == Refused) LogOnce(name, "refused by the receiver");
  if (outcome == NoValue) LogOnce(name, "the setting holds no usable value, nothing sent");
}

// The creator registered for a mapper names a type and carries no arguments, so the row index has
// to be part of the type. Rows that share a mapper name, such as the two FreqStateMapper rows, are
// still separate classes, but they log under the same name.
template <std::size_t Index>
class TableMapper : public SettingMapper {
 public:
  std::string GetName() const override { return kMappings[Index].mapper; }
  void Execute() override {
    RunOnReceiver(GetName(), [this](const Model& model) { return kMappings[Index].apply(model, *this); });
  }
};

// The pack expands in index order, so element i creates the mapper of row i. ReceiverRegistrations
// relies on this when it uses one index for both.
template <std::size_t... Index>
std::vector<Settings::SettingMapperCreator> TableCreators(std::index_sequence<Index...>) {
  return {&Settings::CreateMapper<TableMapper<Index>>...};
}

// The program's own model parameters ("/mpar/...") belong to the command port's model, whose
// epochs the survey reads: the pole correction of those epochs takes the antenna height and the
// orientation switch from that model's state. They are never the board's to answer, so nothing
// is sent and a model without a connection keeps them for the next one.
template <class Body>
void RunOnModel(const std::string& name, Body body) {
  // The body returns a bool and not an Outcome: nothing is sent to a board here, so there is no
  // refusal to report, and false stands only for a missing value.
  Model model = CommandModelForParameters(name);
  if (model && !body(*model)) LogOnce(name, "the setting holds no usable value, nothing set");
}

// False, with nothing set, when the application gives no usable height.
bool SetPhaseCenterHeight(WQRM::IReceiverModel& model) {
  MapperHooks hooks = GetMapperHooks();
  // An unset hook gives NaN, so it leaves by the same test as a hook that returns an unusable
  // height, and the model keeps its earlier height.
  const double height = hooks.currentL1PhaseCenterHeight ? hooks.currentL1PhaseCenterHeight() : std::nan("");
  if (!std::isfinite(height)) return false;
  model.SetModelParameter("/mpar/ant/height", RP::RealText(height).c_str());
  return true;
}

// "/mpar/pos/orient" from the two levelling switches, then the antenna height.
class MountingMethodMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "MountingMethodMapper"; }
  void Execute() override {
    RunOnModel(GetName(), [](WQRM::IReceiverModel& model) {
      // Either switch alone is enough for "1". Both are read from the settings because the same
      // class is registered for each of them, and the input of one would not show the state of the
      // other.
      const bool corrected = SettingText("Stng/Gnss/MountingMethod/CorrectByLevels") == L"on" ||
                             SettingText("Stng/Gnss/MountingMethod/CorrectByCompass") == L"on";
      // Written before the height and independent of it: when no usable height follows, the new
      // orientation switch stays in the model.
      model.SetModelParameter("/mpar/pos/orient", corrected ? "1" : "0");
      return SetPhaseCenterHeight(model);
    });
  }
};

// Does not look at its own input. The height comes whole from the application's hook, which is why
// one class can serve both the measured height and its offset.
class AntennaHeightMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "AntennaHeightMapper"; }
  void Execute() override { RunOnModel(GetName(), &SetPhaseCenterHeight); }
};

// The receiver model's two switches of the application options: whether received data is used
// and whether the program may send to the port at all.
class ModelUsageMapper : public SettingMapper {
 public:
  // Keeps the bare pointers, so both texts must outlive the mapper; the derived classes pass
  // string literals, which do.
  ModelUsageMapper(const char* name, const char* path) : name_(name), path_(path) {}
  std::string GetName() const override { return name_; }
  void Execute() override {
    const bool on = InputBool(*this);
    RunOnModel(GetName(), [this, on](WQRM::IReceiverModel& model) {
      model.SetModelParameter(path_, on ? "1" : "0");
      return true;
    });
  }

 private:
  const char* name_;
  const char* path_;
};

// Exists to give the shared class a constructor without arguments, which the creator needs; the
// name and the path are fixed here.
class GnssDataParsingMapper : public ModelUsageMapper {
 public:
  GnssDataParsingMapper() : ModelUsageMapper("GnssDataParsingMapper", "/mpar/io/indata/usage") {}
};

class DataSendingToPortMapper : public ModelUsageMapper {
 public:
  DataSendingToPortMapper() : ModelUsageMapper("DataSendingToPortMapper", "/mpar/io/outdata/usage") {}
};

// Used in two ways: each name completes a setting id, and its position is the last part of the
// receiver's path. GPS_L1 goes to "/0" and GLN_L3 to "/5", so a new order would send values to the
// wrong band.
const char* const kCalibrationBands[6] = {"GPS_L1", "GPS_L2", "GPS_L5", "GLN_L1", "GLN_L2", "GLN_L3"};

// The six values in tenths, floor(value × 10 + 0.5) as the spectrum calibration's own write
// rounds them, to "<path>/0".."/5"; nothing when one is not a number, and the writes stop at the
// first the receiver does not confirm.
int WriteCalibration(const Model& model, const std::string& settingsFolder, const std::string& path) {
  // All six values are read and checked before the first write, so one unusable text can't leave
  // the receiver with a mix of new and old values.
  long values[6];
  for (int i = 0; i < 6; ++i) {
    const double value = WStringToDouble(SettingText(settingsFolder + kCalibrationBands[i]));
    // 1e8 becomes 1e9 in tenths, which still fits a 32-bit int, so neither the cast to long nor
    // the later one to int can overflow.
    if (!std::isfinite(value) || std::fabs(value) > 1e8) return NoValue;
    // Halves go up, not away from zero: 1.25 gives floor(13.0) = 13 and -1.25 gives floor(-12.0) =
    // -12.
    values[i] = static_cast<long>(std::floor(value * 10.0 + 0.5));
  }
  // There is no way back after a refusal: if "/3" is not confirmed, "/0" to "/2" keep their new
  // values and "/4" and "/5" are not sent.
  for (int i = 0; i < 6; ++i)
    if (RP::SetInt(model, path + "/" + std::to_string(i), static_cast<int>(values[i])) != 1) return Refused;
  return Applied;
}

// Writes the complete set whichever of the six settings started it, since WriteCalibration reads
// them all from the settings and not from the mapper's input.
class InternalAntennaCalibrationMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "InternalAntennaCalibrationMapper"; }
  void Execute() override {
    RunOnReceiver(GetName(), [](const Model& model) {
      return WriteCalibration(model, "Stng/Antenna/Calibration/Internal/", "/par/spectr/calib");
    });
  }
};

class ExternalAntennaCalibrationMapper : public SettingMapper {
 public:
  std::string GetName() const override { return "ExternalAntennaCalibrationMapper"; }
  void Execute() override {
    RunOnReceiver(GetName(), [](const Model& model) {
      return WriteCalibration(model, "Stng/Antenna/Calibration/External/", "/par/spectr/calibext");
    });
  }
};

// The port loggers: port 0 command, 1 raw data, 2 corrections.
enum LogSwitch { InputData, OutputData, UnknownData, UseDebugPort };

// `port` is the number given to GetStreamLogger and `what` selects the setter, so a new switch of
// a known kind needs only a new row.
struct LoggingMapping {
  const char* id;
  const char* mapper;
  int port;
  LogSwitch what;
};

const LoggingMapping kLogging[] = {
    {"Stng/Gnss/Logging/CommandPort/InputData", "LoggingCmdPortInputData", 0, InputData},
    {"Stng/Gnss/Logging/CommandPort/OutputData", "LoggingCmdPortOutputData", 0, OutputData},
    {"Stng/Gnss/Logging/CommandPort/Unknown_Data", "LoggingCmdPortUnknownData", 0, UnknownData},
    {"Stng/Gnss/Logging/RawDataPort/InputData", "LoggingRawPortInputData", 1, InputData},
    {"Stng/Gnss/Logging/RawDataPort/OutputData", "LoggingRawPortOutputData", 1, OutputData},
    {"Stng/Gnss/Logging/RawDataPort/Unknown_Data", "LoggingRawPortUnknownData", 1, UnknownData},
    {"Stng/Gnss/Logging/CorrectionsPort/InputData", "LoggingCorrPortInputData", 2, InputData},
    {"Stng/Gnss/Logging/CorrectionsPort/OutputData", "LoggingCorrPortOutputData", 2, OutputData},
    {"Stng/Gnss/Logging/CorrectionsPort/Unknown_Data", "LoggingCorrPortUnknownData", 2, UnknownData},
    {"Stng/Gnss/Logging/CommandPort/UseDebugPort", "LoggingCmdPortUseDebugPort", 0, UseDebugPort},
    {"Stng/Gnss/Logging/RawDataPort/UseDebugPort", "LoggingRawPortUseDebugPort", 1, UseDebugPort},
    {"Stng/Gnss/Logging/CorrectionsPort/UseDebugPort", "LoggingCorrPortUseDebugPort", 2, UseDebugPort},
};
constexpr std::size_t kLoggingCount = sizeof(kLogging) / sizeof(kLogging[0]);

// Built like TableMapper, with the row index in the type, but it changes a logger object of the
// receiver and not a board parameter, so there is no outcome to log.
template <std::size_t Index>
class LoggingMapper : public SettingMapper {
 public:
  std::string GetName() const override { return kLogging[Index].mapper; }
  void Execute() override {
    WQRM::WQReceiver* receiver = ReceiverFor(GetName());
    if (!receiver) return;
    // Asked for at each run and not kept. A port without a logger ends the mapper quietly.
    WQRM::ReceiverModelLogger* logger = receiver->GetStreamLogger(kLogging[Index].port);
    if (!logger) return;
    const bool on = InputBool(*this);
    // Covers every LogSwitch value and has no default, so a new enumerator without a case here
    // would do nothing.
    switch (kLogging[Index].what) {
      case InputData: logger->SetLogInput(on); break;
      case OutputData: logger->SetLogOutput(on); break;
      case UnknownData: logger->SetLogUnknownData(on); break;
      case UseDebugPort: logger->SetUseDebugPort(on); break;
    }
  }
};

template <std::size_t... Index>
std::vector<Settings::SettingMapperCreator> LoggingCreators(std::index_sequence<Index...>) {
  return {&Settings::CreateMapper<LoggingMapper<Index>>...};
}

}  // namespace

// The result goes to the same SetTrackingLoops call as the codes of TrackingLoopsCodeFromName, so
// "Stationary" (0) matches "Very Slow" and any other text (2) matches "Medium".
int DynamicsCodeFromName(const std::wstring& name) { return name == L"Stationary" ? 0 : 2; }

// The position in the list is the code, so "Fast" gives 3. The comparison is exact, including case
// and blanks; "fast" gives -1.
int TrackingLoopsCodeFromName(const std::wstring& name) {
  static const wchar_t* const names[] = {L"Very Slow", L"Slow", L"Medium", L"Fast", L"Very Fast"};
  for (int i = 0; i < 5; ++i)
    if (name == names[i]) return i;
  return -1;
}

int FixLevelFromName(const std::wstring& name) {
  if (name == L"Low") return 0;
  if (name == L"Medium") return 1;
  if (name == L"High") return 2;
  return -1;
}

// The Board group gets its table rows and then the port loggers. Any other group gets its rows and
// then the model parameters and antenna calibrations.
std::vector<ReceiverRegistration> ReceiverRegistrations(ReceiverGroup group) {
  std::vector<ReceiverRegistration> out;
  // Built for the whole table, including rows of the other group, so that `i` can index the rows
  // and the creators alike.
  const auto creators = TableCreators(std::make_index_sequence<kMappingCount>());
  for (std::size_t i = 0; i < kMappingCount; ++i)
    if (kMappings[i].group == group) out.push_back({kMappings[i].id, kMappings[i].mapper, kMappings[i].operation, creators[i],
                     kMappings[i].changeOnly});
  if (group == ReceiverGroup::Board) {
    const auto logging = LoggingCreators(std::make_index_sequence<kLoggingCount>());
    for (std::size_t i = 0; i < kLoggingCount; ++i)
      out.push_back({kLogging[i].id, kLogging[i].mapper, "ReceiverModelLogger switch of the port", logging[i]});
  } else {
    out.push_back({"Stng/Gnss/MountingMethod/CorrectByLevels", "MountingMethodMapper",
                   "\"/mpar/pos/orient\", \"/mpar/ant/height\"", &Settings::CreateMapper<MountingMethodMapper>, false,
                   true});
    // The first flag is the changeOnly one: false for CorrectByLevels and true here, because a
    // single run of the mapper already reads both switches. The height and its offset below are
    // paired in the same way.
    out.push_back({"Stng/Gnss/MountingMethod/CorrectByCompass", "MountingMethodMapper",
                   "\"/mpar/pos/orient\", \"/mpar/ant/height\"", &Settings::CreateMapper<MountingMethodMapper>, true,
                   true});
    out.push_back({"Stng/Antenna/measured_height", "AntennaHeightMapper", "\"/mpar/ant/height\"",
                   &Settings::CreateMapper<AntennaHeightMapper>, false, true});
    out.push_back({"Stng/Antenna/measured_height_offset", "AntennaHeightMapper", "\"/mpar/ant/height\"",
                   &Settings::CreateMapper<AntennaHeightMapper>, true, true});
    out.push_back({"Stng/Temporary/GnssReceiverModel/GnssDataParsing", "GnssDataParsingMapper",
                   "\"/mpar/io/indata/usage\"", &Settings::CreateMapper<GnssDataParsingMapper>});
    out.push_back({"Stng/Temporary/GnssReceiverModel/DataSendingToPort", "DataSendingToPortMapper",
                   "\"/mpar/io/outdata/usage\"", &Settings::CreateMapper<DataSendingToPortMapper>});
    // The registrations are given c_str() pointers into these strings. The vector is static and
    // const, so the strings neither move nor go away after the function returns; a local vector
    // would leave the pointers dangling.
    static const std::vector<std::string> internalIds = [] {
      std::vector<std::string> ids;
      for (const char* band : kCalibrationBands) ids.push_back(std::string("Stng/Antenna/Calibration/Internal/") + band);
      return ids;
    }();
    static const std::vector<std::string> externalIds = [] {
      std::vector<std::string> ids;
      for (const char* band : kCalibrationBands) ids.push_back(std::string("Stng/Antenna/Calibration/External/") + band);
      return ids;
    }();
    // Compares addresses, so changeOnly is false for the first band and true for the other five;
    // one run writes all six anyway. This works only while `id` is a reference: a copy would
    // differ from the front element every time.
    for (const std::string& id : internalIds)
      out.push_back({id.c_str(), "InternalAntennaCalibrationMapper", "\"/par/spectr/calib/0..5\"",
                     &Settings::CreateMapper<InternalAntennaCalibrationMapper>, &id != &internalIds.front()});
    for (const std::string& id : externalIds)
      out.push_back({id.c_str(), "ExternalAntennaCalibrationMapper", "\"/par/spectr/calibext/0..5\"",
                     &Settings::CreateMapper<ExternalAntennaCalibrationMapper>, &id != &externalIds.front()});
  }
  return out;
}

}  // namespace SettingMappers
