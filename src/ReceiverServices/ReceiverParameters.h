#pragma once
// One small operation per receiver setting the program changes or reads, so that the parameter
// paths and their value texts live in one place: the operation knows the path, turns the
// program's value into the receiver's text and back, and reports success.
//
// Every operation takes the command port's receiver model by value and keeps it only while it
// runs. Each command waits 3000 ms for its reply. Operations with several writes stop at the
// first one that is not answered "RE"; earlier writes are not undone. Nothing is logged and
// nothing is retried here (the model's command sender makes its own attempts).
//
// A path or value that could end the command line (see CommandText.h), and a real that is not a
// finite number, are refused with reply code 4 and nothing is sent. A code that has no receiver
// word (a time scale above 3, an unknown satellite system and the like) sends nothing either and
// the operation reports false.

#include <string>

#include "ReceiverConnection/IReceiverModel.h"
#include "Utils/Receiver/GeodeticPosition.h"

namespace ReceiverParameters {

using WQRM::ReceiverModelPtr;

constexpr int kTimeoutMs = 3000;
constexpr int kNoInt = 2147483647;

enum ReceiverTimeScale { TimeScaleGps = 0, TimeScaleGlonass = 1, TimeScaleUtcUsno = 2, TimeScaleUtcSu = 3 };

enum SatelliteSystem { SystemGps = 1, SystemGlonass = 2, SystemGalileo = 3, SystemSbas = 4, SystemSbasOther = 5 };

// The tracking-loop bandwidths of one dynamics code, in the order they are written.
struct TrackingLoopBands {
  static constexpr int kCount = 6;
  static const char* const kPaths[kCount];
  double bands[kCount];

  // Codes 0-4 from slow to fast; any other code gets the bands of code 2.
  static TrackingLoopBands ForDynamics(int dynamicsCode);
};

// "gps", "glo", "utcusno", "utcsu"; empty for any other code.
std::string TimeScaleText(int timeScale);
// The text of a real as the receiver gets it: up to 17 significant digits, no trailing zeros.
std::string RealText(double value);
// The whole text as an int; 2147483647 when it is not one.
int IntFromText(const std::string& text);

// The generic steps; each sends one command and gives the reply code (1 "RE", 0 "ER", 2 no
// connection, 3 time-out, 4 refused or wrong command, 5 not accepting commands).
int SetOnOff(ReceiverModelPtr model, const std::string& path, bool on);
int SetText(ReceiverModelPtr model, const std::string& path, const std::string& text);
int SetInt(ReceiverModelPtr model, const std::string& path, int value);
int SetReal(ReceiverModelPtr model, const std::string& path, double value);
// The reply body on code 1; on any other code the caller's text is left as it was.
int GetText(ReceiverModelPtr model, const std::string& path, std::string& text);
// On code 1 the body as an int (2147483647 when it is not a whole number); on any other code the
// caller's value is left as it was.
int GetInt(ReceiverModelPtr model, const std::string& path, int& value);

// Tracking, timing and frequency.
bool SetTrackingLoops(ReceiverModelPtr model, int dynamicsCode);
bool SetPpsTimeScale(ReceiverModelPtr model, int timeScale);
bool SetEventTimeScale(ReceiverModelPtr model, int timeScale);
// Only the GPS and GLONASS time scales; any other code sends nothing.
bool SetRawTimeReference(ReceiverModelPtr model, int timeScale);
bool SetPpsEdge(ReceiverModelPtr model, bool rising);
bool SetEventEdge(ReceiverModelPtr model, bool rising);
// Output on with the period round(1000 / Hz) in ms, or off for 0 Hz.
bool SetPpsRate(ReceiverModelPtr model, double frequencyHz);
bool SetPpsPulseLength(ReceiverModelPtr model, int length);
bool SetPpsPulseOffset(ReceiverModelPtr model, int offsetMs);
// 0 "off", 1 "use", 2 "gen".
bool SetFrequencyMode(ReceiverModelPtr model, int mode);
bool SetFrequencyInput(ReceiverModelPtr model, int frequency);
bool SetFrequencyOutput(ReceiverModelPtr model, int frequency);

// Antenna and reference station.
// 0 "low", 1 "medium", 2 "high".
bool SetAmbiguityFixLevel(ReceiverModelPtr model, int level);
// "Internal"/"Int" the internal antenna, "External"/"Ext" the external one, anything else "auto".
bool SetAntennaInput(ReceiverModelPtr model, const std::string& antenna);
bool SetReferenceAntennaId(ReceiverModelPtr model, const std::string& antennaName);
bool SetAntennaArpHeight(ReceiverModelPtr model, double metres);
bool SetAntennaOffsetHeight(ReceiverModelPtr model, double metres);
// The reference position first, then (when accepted) the antenna reference point.
bool SetReferencePosition(ReceiverModelPtr model, const Util::GeodeticPosition& antennaReferencePoint,
                          const Util::GeodeticPosition& referencePosition);
bool SetReferenceAveraging(ReceiverModelPtr model, bool on);
// False without a record or when the read fails; the text is parsed as far as it goes.
bool GetReferencePosition(ReceiverModelPtr model, Util::GeodeticPosition* position);
// The position of the reference station the rover hears, only while the board calls it valid.
bool GetReceivedBasePosition(ReceiverModelPtr model, Util::GeodeticPosition* position);
// These int reads are false also when the text is not a whole number (the value is 2147483647).
bool GetReceivedBaseStationId(ReceiverModelPtr model, int& stationId);

// Position engine.
bool GetRtkEngineCount(ReceiverModelPtr model, int& count);
bool GetRtkPositionOutput(ReceiverModelPtr model, std::string& text);
bool GetRtcm3Transformation(ReceiverModelPtr model, std::string& text);
// The reply code of the start or stop (the preset written before a start is not looked at).
int SetRtkPlus(ReceiverModelPtr model, bool start);
bool ResetRtkEngine(ReceiverModelPtr model);
bool SetPdSeMode(ReceiverModelPtr model, bool on);
bool SetPdWlMode(ReceiverModelPtr model, bool on);
bool SetRtkCheck(ReceiverModelPtr model, int value);
bool SetMaxSatellites(ReceiverModelPtr model, int count);
bool SetPdTextr(ReceiverModelPtr model, double value);

// Satellites.
bool SetPositionSystems(ReceiverModelPtr model, int system, bool use);
bool SetSatelliteLock(ReceiverModelPtr model, int system, bool locked);
bool SetLockElevationMask(ReceiverModelPtr model, int degrees);
bool SetMinSatellitesForRecording(ReceiverModelPtr model, int count);
bool SetAgcPercents(ReceiverModelPtr model, int percents);
bool SetAjmMode(ReceiverModelPtr model, bool on);
// The board's own orientation output ("pos/orient"), not the program's pole-tilt switch.
bool SetOrientationOutput(ReceiverModelPtr model, bool on);
// The position and raw-measurement interval 1000 / Hz ms; 0 Hz or less counts as 10 Hz.
bool SetPositionRate(ReceiverModelPtr model, int rateHz);

// Board clock, ports, compass and power.
// Nothing is sent for a frequency of 0 or less.
bool SetAsicFrequency(ReceiverModelPtr model, double frequency);
// False without an output, on a failed read or an empty reply; a text that is not a number reads
// as NaN.
bool GetAsicFrequency(ReceiverModelPtr model, double* frequency);
// `port` is a board port path such as "/dev/ser/c".
bool SetPortFlowControl(ReceiverModelPtr model, const std::string& port, bool on);
bool SetPortRate(ReceiverModelPtr model, const std::string& port, int baudRate);
int SetCompassCalibration(ReceiverModelPtr model, bool on);
bool IsCompassCalibrating(ReceiverModelPtr model);
bool PowerOffReceiver(ReceiverModelPtr model);

}  // namespace ReceiverParameters
