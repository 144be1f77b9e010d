#include "ReceiverServices/ReceiverParameters.h"

#include "ReceiverConnection/CommandLanguage.h"
#include "ReceiverServices/CommandText.h"
#include "Utils/Formats/NumberParsing.h"

#include <boost/lexical_cast.hpp>

#include <cmath>
#include <limits>

namespace ReceiverParameters {
namespace ReplyCode = WQRM::ReplyCode;

namespace {

bool Done(int code) { return code == ReplyCode::Done; }

const char* OnOffText(bool on) { return on ? "on" : "off"; }
const char* YesNoText(bool yes) { return yes ? "y" : "n"; }

// A code's receiver word from a short table; nullptr outside it.
template <std::size_t N>
const char* Word(const char* const (&words)[N], int code) {
  return code >= 0 && static_cast<std::size_t>(code) < N ? words[code] : nullptr;
}

// An "RE" whose text is not a whole number is no answer: the value is "no value" and the result
// false, so that no caller counts 2147483647 engines or stations.
bool WholeNumber(const ReceiverModelPtr& model, const char* path, int& value) {
  return Done(GetInt(model, path, value)) && value != kNoInt;
}

bool SetWord(const ReceiverModelPtr& model, const char* path, const char* word) {
  return word != nullptr && Done(SetText(model, path, word));
}

}  // namespace

const char* const TrackingLoopBands::kPaths[kCount] = {"/par/raw/pll/band",  "/par/raw/cll/band",
                                                       "/par/raw/plls/band", "/par/raw/clls/band",
                                                       "/par/raw/gdplls/band", "/par/raw/gdclls/band"};

TrackingLoopBands TrackingLoopBands::ForDynamics(int dynamicsCode) {
  // The phase loop's band, then one band shared by the five others.
  static const double table[][2] = {{5, 1}, {10, 2}, {25, 3}, {35, 4}, {50, 5}};
  const int row = dynamicsCode >= 0 && dynamicsCode <= 4 ? dynamicsCode : 2;
  TrackingLoopBands result{};
  result.bands[0] = table[row][0];
  for (int i = 1; i < kCount; ++i) result.bands[i] = table[row][1];
  return result;
}

std::string TimeScaleText(int timeScale) {
  static const char* const words[] = {"gps", "glo", "utcusno", "utcsu"};
  const char* word = Word(words, timeScale);
  return word != nullptr ? word : "";
}

std::string RealText(double value) { return boost::lexical_cast<std::string>(value); }

int IntFromText(const std::string& text) {
  int value = kNoInt;
  return boost::conversion::try_lexical_convert(text, value) ? value : kNoInt;
}

int SetText(ReceiverModelPtr model, const std::string& path, const std::string& text) {
  if (!model) return ReplyCode::NoConnection;
  if (path.empty() || !WQRM::IsSafeCommandText(path) || !WQRM::IsSafeCommandText(text))
    return ReplyCode::WrongCommand;
  return model->SetParameter(path.c_str(), text.c_str(), kTimeoutMs, nullptr);
}

int SetOnOff(ReceiverModelPtr model, const std::string& path, bool on) { return SetText(model, path, OnOffText(on)); }

int SetInt(ReceiverModelPtr model, const std::string& path, int value) {
  return SetText(model, path, std::to_string(value));
}

int SetReal(ReceiverModelPtr model, const std::string& path, double value) {
  // "nan" or "inf" would reach the board as if it were a setting.
  if (!std::isfinite(value)) return ReplyCode::WrongCommand;
  return SetText(model, path, RealText(value));
}

int GetText(ReceiverModelPtr model, const std::string& path, std::string& text) {
  if (!model) return ReplyCode::NoConnection;
  if (path.empty() || !WQRM::IsSafeCommandText(path)) return ReplyCode::WrongCommand;
  std::string reply;
  const int code = model->GetParameter(path.c_str(), &reply, kTimeoutMs);
  if (Done(code)) text = reply;
  return code;
}

int GetInt(ReceiverModelPtr model, const std::string& path, int& value) {
  std::string text;
  const int code = GetText(std::move(model), path, text);
  if (Done(code)) value = IntFromText(text);
  return code;
}

bool SetTrackingLoops(ReceiverModelPtr model, int dynamicsCode) {
  const TrackingLoopBands bands = TrackingLoopBands::ForDynamics(dynamicsCode);
  for (int i = 0; i < TrackingLoopBands::kCount; ++i)
    if (!Done(SetReal(model, TrackingLoopBands::kPaths[i], bands.bands[i]))) return false;
  return true;
}

bool SetPpsTimeScale(ReceiverModelPtr model, int timeScale) {
  const std::string word = TimeScaleText(timeScale);
  return !word.empty() && Done(SetText(model, "/par/dev/pps/a/time", word));
}

bool SetEventTimeScale(ReceiverModelPtr model, int timeScale) {
  const std::string word = TimeScaleText(timeScale);
  return !word.empty() && Done(SetText(model, "/par/dev/event/a/time", word));
}

bool SetRawTimeReference(ReceiverModelPtr model, int timeScale) {
  if (timeScale != TimeScaleGps && timeScale != TimeScaleGlonass) return false;
  return Done(SetText(model, "/par/raw/time/ref", TimeScaleText(timeScale)));
}

bool SetPpsEdge(ReceiverModelPtr model, bool rising) {
  return Done(SetText(model, "/par/dev/pps/a/edge", rising ? "rise" : "fall"));
}

bool SetEventEdge(ReceiverModelPtr model, bool rising) {
  return Done(SetText(model, "/par/dev/event/a/edge", rising ? "rise" : "fall"));
}

bool SetPpsRate(ReceiverModelPtr model, double frequencyHz) {
  // The period must be a whole number of milliseconds the board can hold; anything else
  // (not a number, or so slow that the period leaves the int range) is not sent at all.
  double period = 0;
  if (frequencyHz != 0) {
    period = std::floor(1000.0 / frequencyHz + 0.5);
    if (!std::isfinite(period) || period > std::numeric_limits<int>::max() ||
        period < std::numeric_limits<int>::min())
      return false;
  }
  if (!Done(SetOnOff(model, "/par/dev/pps/a/out", frequencyHz != 0))) return false;
  if (frequencyHz == 0) return true;
  return Done(SetInt(model, "/par/dev/pps/a/per/ms", static_cast<int>(period)));
}

bool SetPpsPulseLength(ReceiverModelPtr model, int length) { return Done(SetInt(model, "/par/dev/pps/a/len", length)); }

bool SetPpsPulseOffset(ReceiverModelPtr model, int offsetMs) {
  return Done(SetInt(model, "/par/dev/pps/a/offs/ms", offsetMs));
}

bool SetFrequencyMode(ReceiverModelPtr model, int mode) {
  static const char* const words[] = {"off", "use", "gen"};
  return SetWord(model, "/par/frq/mode", Word(words, mode));
}

bool SetFrequencyInput(ReceiverModelPtr model, int frequency) {
  return Done(SetInt(model, "/par/frq/in/frq", frequency));
}

bool SetFrequencyOutput(ReceiverModelPtr model, int frequency) {
  return Done(SetInt(model, "/par/frq/out/frq", frequency));
}

bool SetAmbiguityFixLevel(ReceiverModelPtr model, int level) {
  static const char* const words[] = {"low", "medium", "high"};
  return SetWord(model, "/par/pos/pd/aflevel", Word(words, level));
}

bool SetAntennaInput(ReceiverModelPtr model, const std::string& antenna) {
  const char* word = "auto";
  if (antenna == "Internal" || antenna == "Int") word = "int";
  else if (antenna == "External" || antenna == "Ext") word = "ext";
  return Done(SetText(model, "/par/ant/inp", word));
}

bool SetReferenceAntennaId(ReceiverModelPtr model, const std::string& antennaName) {
  return Done(SetText(model, "/par/ref/ant/id", antennaName));
}

bool SetAntennaArpHeight(ReceiverModelPtr model, double metres) {
  return Done(SetReal(model, "/par/ref/ant/arpoffs/height", metres));
}

bool SetAntennaOffsetHeight(ReceiverModelPtr model, double metres) {
  return Done(SetReal(model, "/par/ref/ant/offs/height", metres));
}

bool SetReferencePosition(ReceiverModelPtr model, const Util::GeodeticPosition& antennaReferencePoint,
                          const Util::GeodeticPosition& referencePosition) {
  std::string text;
  Util::FormatPositionValue(referencePosition, text);
  if (!Done(SetText(model, "/par/ref/pos//geo", text))) return false;
  Util::FormatPositionValue(antennaReferencePoint, text);
  return Done(SetText(model, "/par/ref/arp//geo", text));
}

bool SetReferenceAveraging(ReceiverModelPtr model, bool on) { return Done(SetOnOff(model, "/par/ref/avg/mode", on)); }

bool GetReferencePosition(ReceiverModelPtr model, Util::GeodeticPosition* position) {
  if (position == nullptr) return false;
  std::string text;
  if (!Done(GetText(model, "/par/pos/pd/ref/pos/geo", text))) return false;
  Util::ParsePositionValue(*position, text, true);
  return true;
}

bool GetReceivedBasePosition(ReceiverModelPtr model, Util::GeodeticPosition* position) {
  if (position == nullptr) return false;
  std::string text;
  if (!Done(GetText(model, "/par/rover/base/pos/got/gps/valid", text)) || text != "on") return false;
  if (!Done(GetText(model, "/par/rover/base/pos/got/gps/geo", text))) return false;
  Util::ParsePositionValue(*position, text, true);
  return true;
}

bool GetReceivedBaseStationId(ReceiverModelPtr model, int& stationId) {
  return WholeNumber(model, "/par/rover/base/stid/got", stationId);
}

bool GetRtkEngineCount(ReceiverModelPtr model, int& count) { return WholeNumber(model, "/par/pos/pd/numeng", count); }

bool GetRtkPositionOutput(ReceiverModelPtr model, std::string& text) {
  return Done(GetText(model, "/par/pos/pd/rtkpout", text));
}

bool GetRtcm3Transformation(ReceiverModelPtr model, std::string& text) {
  return Done(GetText(model, "/par/rtcm3/rover/transform:on", text));
}

int SetRtkPlus(ReceiverModelPtr model, bool start) {
  if (start) SetOnOff(model, "/par/pos/pd/rtkpreset", true);
  return SetText(model, "/par/pos/pd/rtkplus", start ? "start" : "stop");
}

bool ResetRtkEngine(ReceiverModelPtr model) { return Done(SetOnOff(model, "/par/pos/pd/reset", true)); }

bool SetPdSeMode(ReceiverModelPtr model, bool on) { return Done(SetOnOff(model, "/par/pos/pd/se", on)); }

bool SetPdWlMode(ReceiverModelPtr model, bool on) { return Done(SetOnOff(model, "/par/pos/pd/wl", on)); }

bool SetRtkCheck(ReceiverModelPtr model, int value) { return Done(SetInt(model, "/par/pos/pd/check", value)); }

bool SetMaxSatellites(ReceiverModelPtr model, int count) { return Done(SetInt(model, "/par/pos/pd/maxsat", count)); }

bool SetPdTextr(ReceiverModelPtr model, double value) { return Done(SetReal(model, "/par/pos/pd/textr", value)); }

bool SetPositionSystems(ReceiverModelPtr model, int system, bool use) {
  // One field per system (GPS, GLONASS, Galileo, SBAS); the empty fields keep their values.
  static const char* const fieldLists[][2] = {
      {"{n,,,}", "{y,,,}"}, {"{,n,,}", "{,y,,}"}, {"{,,n,}", "{,,y,}"}, {"{,,,n}", "{,,,y}"}};
  const int field = system == SystemSbasOther ? 3 : system - 1;
  if (field < 0 || field > 3) return false;
  return Done(SetText(model, "/par/pos/sys", fieldLists[field][use ? 1 : 0]));
}

bool SetSatelliteLock(ReceiverModelPtr model, int system, bool locked) {
  static const char* const paths[] = {"/par/lock/gps/sat", "/par/lock/glo/fcn", "/par/lock/gal/giove",
                                      "/par/lock/sbas/sat"};
  const int row = system == SystemSbasOther ? 3 : system - 1;
  const char* path = Word(paths, row);
  return path != nullptr && Done(SetText(model, path, YesNoText(locked)));
}

bool SetLockElevationMask(ReceiverModelPtr model, int degrees) { return Done(SetInt(model, "/par/lock/elm", degrees)); }

bool SetMinSatellitesForRecording(ReceiverModelPtr model, int count) {
  return Done(SetInt(model, "/par/out/minsvs/cur/file/a", count));
}

bool SetAgcPercents(ReceiverModelPtr model, int percents) {
  return Done(SetInt(model, "/par/agc/percents", percents));
}

bool SetAjmMode(ReceiverModelPtr model, bool on) { return Done(SetOnOff(model, "ajm/mode", on)); }

bool SetOrientationOutput(ReceiverModelPtr model, bool on) { return Done(SetOnOff(model, "pos/orient", on)); }

bool SetPositionRate(ReceiverModelPtr model, int rateHz) {
  const int intervalMs = 1000 / (rateHz > 0 ? rateHz : 10);
  if (!Done(SetInt(model, "/par/pos/msint", intervalMs))) return false;
  return Done(SetInt(model, "/par/raw/msint", intervalMs));
}

bool SetAsicFrequency(ReceiverModelPtr model, double frequency) {
  if (!(frequency > 0)) return false;
  return Done(SetReal(model, "asic/frq", frequency));
}

bool GetAsicFrequency(ReceiverModelPtr model, double* frequency) {
  if (frequency == nullptr) return false;
  std::string text;
  if (!Done(GetText(model, "asic/curfrq", text)) || text.empty()) return false;
  *frequency = StringToDouble(text);
  return true;
}

bool SetPortFlowControl(ReceiverModelPtr model, const std::string& port, bool on) {
  return Done(SetOnOff(model, "/par" + port + "/rtscts", on));
}

bool SetPortRate(ReceiverModelPtr model, const std::string& port, int baudRate) {
  return Done(SetInt(model, "/par" + port + "/rate", baudRate));
}

int SetCompassCalibration(ReceiverModelPtr model, bool on) { return SetOnOff(model, "/par/dev/compass/calibr", on); }

bool IsCompassCalibrating(ReceiverModelPtr model) {
  std::string text;
  return Done(GetText(model, "/par/dev/compass/calibr", text)) && text == "on";
}

bool PowerOffReceiver(ReceiverModelPtr model) { return Done(SetText(model, "/par/power", "off")); }

}  // namespace ReceiverParameters
