/*
 * Gives the survey tests an environment that needs no hardware. SurveyEnvironmentTest owns the
 * doubles and puts their addresses into the process-wide environment before a test; survey code
 * then takes settings and receiver values from them and leaves events and sounds in them. A test
 * steers by setting fields and table entries, and checks the recorded lists, which the Take
 * methods empty as they return them. Epochs stand apart: a test builds a ScriptedEpoch and passes
 * it on itself.
 */
#pragma once
// Doubles of the survey's environment: settings in a table, a receiver that records listeners
// and answers parameters, an event sink that records what was emitted, and scripted epochs.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "ReceiverData/Epochs/IEpochSolution.h"
#include "Survey/SurveyEnvironment.h"
#include "Utils/Text/TextConversion.h"

namespace SurveyTest {

class TableSettings : public SURVEY::ISettingsAccess {
 public:
  // A path that was never set reads as an empty text and not as an error. The copy is made under
  // the lock, so it stays valid when another thread writes the table.
  std::wstring GetText(const std::string& path) override {
    std::lock_guard<std::mutex> hold(lock_);
    const auto found = texts_.find(path);
    return found == texts_.end() ? std::wstring() : found->second;
  }
  void SetText(const std::string& path, const std::wstring& text) override {
    std::lock_guard<std::mutex> hold(lock_);
    texts_[path] = text;
  }
  // An item path is on when its parent enum holds the item; a bool when its text is "on".
  bool IsOn(const std::string& path) override {
    // With Stng/Antenna/Orientation set to Vertical, the path Stng/Antenna/Orientation/Vertical is
    // on. GetText takes the lock itself, so it must not be held here: std::mutex cannot be locked
    // twice by one thread.
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos && GetText(path.substr(0, slash)) == Util::Utf8ToWide(path.substr(slash + 1)))
      return true;
    return GetText(path) == L"on";
  }
  void Set(const std::string& path, const std::wstring& text) { SetText(path, text); }

 private:
  std::mutex lock_;
  std::map<std::string, std::wstring> texts_;
};

// Only hasOrientation and hasSolution are atomic and may be switched while another thread reads
// them. The other fields are plain, so set them before such a thread starts using the receiver.
class FakeReceiver : public SURVEY::IReceiverAccess {
 public:
  // Being a set, it holds a listener once however often it registers, and removing one that is
  // absent does nothing. The pointers are not owned.
  void RegisterEpochListener(WQRM::IEpochListener* listener) override { listeners.insert(listener); }
  void UnregisterEpochListener(WQRM::IEpochListener* listener) override { listeners.erase(listener); }
  int GetAntennaInput() override { return antennaInput; }
  double GetEpochIntervalSeconds() override { return interval; }
  std::string GetInternalAntennaName() override { return "INTERNAL"; }
  // The path and the wait are noted before the lookup, so failed reads are counted too. A missing
  // parameter leaves value as it was.
  bool ReadParameter(const std::string& path, std::string& value, int timeoutMs) override {
    reads.push_back(path);
    timeouts.push_back(timeoutMs);
    const auto found = parameters.find(path);
    if (found == parameters.end()) return false;
    value = found->second;
    return true;
  }
  // The write is recorded before it is judged, so a refused one appears in the list as well.
  // Refusal goes by the path alone, whatever the value.
  bool WriteParameter(const std::string& path, const std::string& value, int) override {
    writes.push_back(path + "=" + value);
    return refusedWrites.count(path) == 0;
  }
  bool IsCommandPortConnected() override { return connected; }
  bool GetOrientation(double& x, double& y) override {
    if (!hasOrientation) return false;
    x = tilt[0];
    y = tilt[1];
    return true;
  }
  bool GetLastSolution(SURVEY::LastSolution& out) override {
    if (!hasSolution) return false;
    out = last;
    return true;
  }
  std::set<WQRM::IEpochListener*> listeners;
  std::vector<std::string> writes;
  std::set<std::string> refusedWrites;
  bool connected = true;
  std::atomic<bool> hasOrientation{true};
  std::atomic<bool> hasSolution{true};
  double tilt[2] = {0, 0};
  SURVEY::LastSolution last;
  // Input 1 makes the setting report the internal antenna's name, and 2 the external one's.
  int antennaInput = 1;
  double interval = 1.0;
  std::map<std::string, std::string> parameters;
  std::vector<std::string> reads;
  std::vector<int> timeouts;
};

class FakeDevice : public SURVEY::IDeviceFacade {
 public:
  int GetConnectionState() override { return connectionState; }
  bool IsStorageAvailable() override { return storage; }
  void PlaySound(const std::wstring& path) override {
    std::lock_guard<std::mutex> hold(lock_);
    played.push_back(path);
  }
  // Swapping under the lock means a sound played at the same moment lands in this result or in the
  // next one and is not lost.
  std::vector<std::wstring> TakePlayed() {
    std::lock_guard<std::mutex> hold(lock_);
    std::vector<std::wstring> out;
    out.swap(played);
    return out;
  }
  // A survey may start in state 2, so tests begin connected; state 1 is enough to forbid a start.
  int connectionState = 2;
  bool storage = true;
  std::vector<std::wstring> played;

 private:
  std::mutex lock_;
};

// Turns events into short texts with their numbers appended, so that a test can compare a whole
// sequence as strings. A photo with moment 1 and mode 2 becomes photo12, and an expiry after 5
// seconds becomes expired5.
class RecordingEvents : public SURVEY::ISurveyEventSink {
 public:
  void NeedRecordPhoto(const SURVEY::Events::PhotoRecordingInfo& info) override {
    Note("photo" + std::to_string(info.moment) + std::to_string(info.mode));
  }
  void NeedStartVoiceRecording(bool start) override { Note(start ? "voiceStart" : "voiceResume"); }
  void NeedStopVoiceRecording() override { Note("voiceStop"); }
  void EpochAccepted(const WQRM::SOLUTION_TYPE& type) override { Note("accepted" + std::to_string(type)); }
  void EpochRejected() override { Note("rejected"); }
  void DurationTimerExpiration(int seconds) override { Note("expired" + std::to_string(seconds)); }
  void NeedToBeStopped() override { Note("needStop"); }
  void StopSurveyDriver() override { Note("driverStop"); }
  void NeedToBeAutoStarted() override { Note("autoStart"); }
  void NeedToBeAutoStopped() override { Note("autoStop"); }
  void SurveyError(int code) override { Note("code" + std::to_string(code)); }
  std::vector<std::string> Take() {
    std::lock_guard<std::mutex> hold(lock_);
    std::vector<std::string> out;
    out.swap(events_);
    return out;
  }
  // Compares whole texts, so the number is part of the name: accepted4 is counted, accepted alone
  // finds nothing. The events stay in the list, unlike with Take.
  int Count(const std::string& name) {
    std::lock_guard<std::mutex> hold(lock_);
    int n = 0;
    for (const std::string& e : events_) n += e == name;
    return n;
  }

 private:
  void Note(const std::string& e) {
    std::lock_guard<std::mutex> hold(lock_);
    events_.push_back(e);
  }
  std::mutex lock_;
  std::vector<std::string> events_;
};

class FixedDop : public WQRM::DopRecord {
 public:
  // GDOP answers with the PDOP field, so a test cannot give the two different values.
  double GetGdop() override { return pdop; }
  double GetPdop() override { return pdop; }
  double GetHdop() const override { return hdop; }
  double GetVdop() const override { return vdop; }
  double GetTdop() const override { return tdop; }
  double pdop = 1.5, hdop = 0.8, vdop = 1.2, tdop = 0.9;
};

// One epoch as the survey reads it; the test owns it (the counts do nothing).
class ScriptedEpoch : public WQRM::IEpochSolution {
 public:
  ScriptedEpoch(int type, double lat, double lon, double h, double hrms = 0.01, double vrms = 0.02) {
    solution.solutionType = type;
    solution.position[0] = lat;
    solution.position[1] = lon;
    solution.position[2] = h;
    solution.hrms = hrms;
    solution.vrms = vrms;
    // The values run 0.001, 0.002 and so on, which lets a test see which accuracy ended up where.
    for (int i = 0; i < WQRM::kAccuracyValues; ++i) solution.accuracy[i] = 0.001f * (i + 1);
    time.wYear = 2026;
    time.wMonth = 12;
    time.wDay = 19;
    time.wHour = 7;
    // NaN stands for no tilt reading, where zeros would mean a level one. A test that needs a tilt
    // sets it afterwards.
    tilt[0] = tilt[1] = std::numeric_limits<double>::quiet_NaN();
    velocity[0] = velocity[1] = velocity[2] = 0;
  }
  int AddRef() override { return 1; }
  int Release() override { return 1; }
  // Position is the only kind of data ever reported, and clearing hasPosition withdraws it here
  // and in HasPosition together.
  bool HasData(int kind) const override { return kind == WQRM::kDataPosition && hasPosition; }
  bool HasPosition() const override { return hasPosition; }
  const SYSTEMTIME* GetTime() const override { return &time; }
  const WQRM::PositionSolution& GetPositionSolution() const override { return solution; }
  const double* GetVelocity() const override { return velocity; }
  const double* GetTilt() const override { return tilt; }
  WQRM::DopRecord& GetDop() override { return dop; }
  int GetGpsSatelliteCount() const override { return gps; }
  int GetGlonassSatelliteCount() const override { return glonass; }
  // Throws so that a test whose code reaches for satellites fails at once and does not run on with
  // invented ones.
  WQRM::ISatelliteCollection& GetSatellites() override { throw std::logic_error("not used"); }
  void CollectRtkSatellites(bool, bool, std::vector<WQRM::RtkSatelliteInfo>&) const override {}
  const std::vector<WQRM::DataLinkRecord>& GetDataLinks() const override {
    // The function returns a reference, so the empty list has to be static to outlive the call.
    static const std::vector<WQRM::DataLinkRecord> none;
    return none;
  }
  WQRM::IEpochRecord& GetRecord() override { throw std::logic_error("not used"); }

  WQRM::PositionSolution solution;
  SYSTEMTIME time{};
  double tilt[2];
  double velocity[3];
  FixedDop dop;
  int gps = 9, glonass = 6;
  bool hasPosition = true;
};

// Settings, receiver and events installed for one test; the map store is the test's.
class SurveyEnvironmentTest : public ::testing::Test {
 protected:
  void SetUp() override { Install(nullptr); }
  // The doubles are members and die with the test object, so the environment must drop their
  // addresses first. A fixture that overrides this has to call it.
  void TearDown() override { SURVEY::SetSurveyEnvironment({}); }
  // Builds a new environment on each call, so installing a map also drops anything else set since,
  // such as an antennaHeights function.
  void Install(SURVEY::ISurveyMapStore* map, CS::ICoordSysDescriptionReader* systems = nullptr) {
    SURVEY::SurveyEnvironment environment;
    environment.settings = &settings;
    environment.receiver = &receiver;
    environment.events = &events;
    environment.device = &device;
    environment.map = map;
    environment.coordSystems = systems;
    SURVEY::SetSurveyEnvironment(environment);
  }
  TableSettings settings;
  FakeReceiver receiver;
  RecordingEvents events;
  FakeDevice device;
};

}  // namespace SurveyTest
