#pragma once
// What the survey engine needs of the rest of the program, each as the narrowest interface that
// serves it. The application wires the real parts (settings model, receiver model, typed event
// hub, tilt auto-starter, raw-data recorder, device manager) behind them; the tests put doubles.

#include <cmath>
#include <string>
#include <vector>

#include "ReceiverData/Epochs/IEpoch.h"
#include "ReceiverData/Epochs/IEpochSolution.h"

namespace SURVEY {

// Settings by key path. Texts are the settings' current values; an enum item path
// ("Stng/Gnss/Duration/Duration_Type/Timed") is on when its enum holds that item, a bool setting
// when its text is "on".
class ISettingsAccess {
 public:
  virtual ~ISettingsAccess() = default;
  virtual std::wstring GetText(const std::string& path) = 0;
  virtual void SetText(const std::string& path, const std::wstring& text) = 0;
  virtual bool IsOn(const std::string& path) = 0;
};

// The receiver's last position solution, as the state queries and the auto-starter read it.
struct LastSolution {
  bool hasPosition = false;
  double latitude = 0, longitude = 0, height = 0;  // degrees, metres
  int solutionType = 0;
  double hrms = 0, vrms = 0;
  double pdop = 0;
  double velocity[3] = {0, 0, 0};  // metres per second
};

// The last solution as the survey reads it, from the receiver's epoch solution (which needs a
// mutable reference for its DOP record).
inline void FillLastSolution(WQRM::IEpochSolution& epoch, LastSolution& out) {
  const WQRM::PositionSolution& position = epoch.GetPositionSolution();
  out.hasPosition = epoch.HasPosition();
  out.latitude = position.position[0];
  out.longitude = position.position[1];
  out.height = position.position[2];
  out.solutionType = position.solutionType;
  out.hrms = position.hrms;
  out.vrms = position.vrms;
  out.pdop = epoch.GetDop().GetPdop();
  const double* velocity = epoch.GetVelocity();
  for (int i = 0; i < 3; ++i) out.velocity[i] = velocity != nullptr ? velocity[i] : std::nan("");
}

// The GNSS receiver as the survey uses it.
class IReceiverAccess {
 public:
  virtual ~IReceiverAccess() = default;
  virtual void RegisterEpochListener(WQRM::IEpochListener* listener) = 0;
  virtual void UnregisterEpochListener(WQRM::IEpochListener* listener) = 0;
  // 1 internal antenna, 2 external.
  virtual int GetAntennaInput() = 0;
  virtual double GetEpochIntervalSeconds() = 0;
  virtual std::string GetInternalAntennaName() = 0;
  // A receiver parameter read with a time limit; false when it failed or was refused.
  virtual bool ReadParameter(const std::string& path, std::string& value, int timeoutMs) = 0;
  // A parameter write with a time limit; false when it failed or was refused.
  virtual bool WriteParameter(const std::string& /*path*/, const std::string& /*value*/, int /*timeoutMs*/) {
    return false;
  }
  virtual bool IsCommandPortConnected() { return false; }
  // The receiver's current orientation: the two tilt angles in degrees.
  virtual bool GetOrientation(double& /*tiltX*/, double& /*tiltY*/) { return false; }
  // The last position solution the receiver delivered; false when there is none.
  virtual bool GetLastSolution(LastSolution& /*out*/) { return false; }
  // The link status records of the last epoch; false without an epoch or without link data.
  virtual bool GetLastLinkRecords(std::vector<WQRM::DataLinkRecord>& /*out*/) { return false; }
};

namespace Events {
// What a photo request asks for.
struct PhotoRecordingInfo {
  int moment;    // 0 survey start, 1 survey stop
  int mode;      // 0 at once on the emitting thread, 1 later on the GUI thread, others nothing
};
}  // namespace Events

// Where the survey engine sends what it reports to the rest of the program; the program's sink
// emits each call as the typed survey event of the core event hub (Survey/Media/SurveyEvents.h).

class ISurveyEventSink {
 public:
  virtual ~ISurveyEventSink() = default;
  virtual void NeedRecordPhoto(const Events::PhotoRecordingInfo&) {}
  virtual void NeedStartVoiceRecording(bool) {}
  virtual void NeedStopVoiceRecording() {}
  virtual void EpochAccepted(const WQRM::SOLUTION_TYPE&) {}
  virtual void EpochRejected() {}
  virtual void DurationTimerExpiration(int /*elapsedSeconds*/) {}
  virtual void NeedToBeStopped() {}
  virtual void StopSurveyDriver() {}
  virtual void NeedToBeAutoStarted() {}
  virtual void NeedToBeAutoStopped() {}
  // A raw-data recording start's result code (0 included).
  virtual void SurveyError(int /*code*/) {}
};

// The tilt auto-starter and the raw-data recorder the manager owns (the real ones are
// AutoStarterByInclinometer and GnssRawDataRecorder; tests may put the do-nothing parts).
class IAutoStarter {
 public:
  virtual ~IAutoStarter() = default;
  virtual bool IsArmed() const = 0;
  virtual void Hold() = 0;
  virtual void Arm() {}
  virtual void Disarm() {}
};

class IRawDataRecorder {
 public:
  virtual ~IRawDataRecorder() = default;
  virtual void StartRecording() = 0;
  virtual void StopRecording() = 0;
  virtual void WriteEventMarks(int mode) = 0;
  virtual void QueueRecordedFiles() = 0;
};

class DoNothingAutoStarter : public IAutoStarter {
 public:
  bool IsArmed() const override { return false; }
  void Hold() override {}
};

class DoNothingRecorder : public IRawDataRecorder {
 public:
  void StartRecording() override {}
  void StopRecording() override {}
  void WriteEventMarks(int) override {}
  void QueueRecordedFiles() override {}
};

// The receiver services' raw-data recording and the receiver reads and writes around it.
class IDataRecorder {
 public:
  enum Medium { kInternalMemory = 0, kStorageCard = 1 };
  virtual ~IDataRecorder() = default;
  // name: the receiver's file name (internal memory) or the full path of the file (card).
  virtual bool StartDataRecording(int medium, const std::wstring& name, double periodSeconds, int rotation,
                                  const std::vector<std::string>& eventMarks) = 0;
  virtual void StopDataRecording(int medium, const std::wstring& name) = 0;
  // One command line as it stands (ending in "\n").
  virtual bool SendRawCommand(const std::string& line) = 0;
  // The receiver memory's size and free amount, in the receiver's unit.
  virtual bool GetMemoryInfo(long long& size, long long& free) = 0;
  virtual int GetFileCount() = 0;
  virtual int GetMaxFiles() = 0;
};

// The device manager as far as the survey needs it: the receiver link, whether storage is
// available, and a sink for survey sounds that never blocks the caller.
class IDeviceFacade {
 public:
  virtual ~IDeviceFacade() = default;
  // 2 when the receiver is connected.
  virtual int GetConnectionState() = 0;
  virtual bool IsStorageAvailable() = 0;
  // Hands a sound file to the audio device and returns at once; nothing when audio is off.
  virtual void PlaySound(const std::wstring& path) = 0;
};

}  // namespace SURVEY
