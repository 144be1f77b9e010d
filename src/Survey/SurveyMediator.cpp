/*
 * Decides for each receiver epoch whether it counts towards the current survey action, and when
 * enough has been measured. OnEpoch unwraps the solution and OnSolution checks the time, filters,
 * adds the coordinate and then checks the accuracy. The filter limits are read from the settings
 * for each epoch, so a change acts at once, while the duration mode stays fixed during a run.
 * Completion only raises a flag and sends an event; epochs are then ignored until Start or Stop
 * clears the flag.
 */
#include "Survey/SurveyMediator.h"

#include <cmath>
#include <exception>
#include <limits>
#include <sstream>
#include <string>

#include "Survey/AveragingActions.h"
#include "Survey/PointNames.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Survey/TrackActions.h"
#include "Utils/Diagnostics/SehReport.h"
#include "Utils/Diagnostics/ThreadStatistics.h"
#include "Settings/Interfaces/ISettingObject.h"
#include "Utils/Logging/Log.h"

namespace SURVEY {
namespace {

const char kDurationType[] = "Stng/Gnss/Duration/Duration_Type";

// A limit below 0.0001 (or NaN) switches its filter off; a NaN value passes.
bool WithinLimit(double value, const std::string& limitPath) {
  const double limit = SettingDouble(limitPath);
  if (!(limit >= 0.0001)) return true;
  // Not the same as value <= limit, which is false for NaN and would reject it. With a limit of
  // 2.5, 2.5 passes and 2.6 does not.
  return !(value > limit);
}

bool SolutionTypeAccepted(int type) {
  // "AcceptAll" admits all four types below and "RTKFixedOnly" just the fixed one. Any other text
  // admits DGPS, float and fixed but not standalone.
  const std::wstring accept = SettingText("Stng/Gnss/ReceiveData/AcceptPosition");
  switch (type) {
    case WQRM::SOLUTION_STANDALONE: return accept == L"AcceptAll";
    case WQRM::SOLUTION_DGPS:
    case WQRM::SOLUTION_RTK_FLOAT: return accept != L"RTKFixedOnly";
    case WQRM::SOLUTION_RTK_FIXED: return true;
    default: return false;
  }
}

// The epoch is dropped and the survey goes on with the next one; the fault goes where faults are
// looked for, the thread statistics dump, and nowhere else.
void ReportFault(const std::string& description) {
  const std::string reason = "SEH: " + description + " (SurveyMediator::_SafeAddCoordinate)";
  Util::DumpThreadStatistics(reason.c_str());
}

}  // namespace

void DurationTypeObserver::OnChanged(Settings::ISettingObject* setting) {
  if (setting != nullptr) mediator_.OnDurationTypeChanged(setting->GetId().Text());
}

SurveyMediator::SurveyMediator()
    : durationObserver_(std::make_unique<DurationTypeObserver>(*this)),
      observers_(GetSurveyEnvironment().settingObservers),
      accuracyLimit_(std::numeric_limits<double>::quiet_NaN()) {
  // Subscribed before the first read, so a change between the two is not missed. Without observers
  // the mode is refreshed only by Start.
  if (observers_ != nullptr) observers_->Subscribe(kDurationType, durationObserver_.get());
  ReadDurationSettings();
}

SurveyMediator::~SurveyMediator() {
  // Epoch delivery is ended first, and the observer is unsubscribed while it still exists.
  Stop();
  if (observers_ != nullptr) observers_->UnsubscribeAll(durationObserver_.get());
}

void SurveyMediator::OnDurationTypeChanged(const std::string& path) {
  if (path == kDurationType) ReadDurationSettings();
}

void SurveyMediator::ReadDurationSettings() {
  // A running measurement keeps the mode it started with; Start reads the settings again for the
  // next one.
  if (IsRunning()) return;
  const std::string type = kDurationType;
  if (SettingIsOn(type + "/Manual")) {
    mode_ = kManual;
  } else if (SettingIsOn(type + "/Timed")) {
    mode_ = kTimed;
  } else if (SettingIsOn(type + "/Accuracy")) {
    // A setting of 2 becomes a limit of 0.02. It is stored before the mode, so a thread that sees
    // kAccuracy also finds its limit.
    accuracyLimit_ = SettingDouble("Stng/Gnss/Duration/Accuracy") * 0.01;
    mode_ = kAccuracy;
  } else {
    mode_ = kNoDuration;
  }
}

void SurveyMediator::Start() {
  if (IsRunning()) return;
  // Must come before running_ is set, because the read returns at once during a run. The listener
  // is registered last: with completed_ still set from before, the first epochs would be dropped.
  ReadDurationSettings();
  running_.exchange(1);
  completed_.exchange(0);
  if (IReceiverAccess* receiver = GetSurveyEnvironment().receiver) receiver->RegisterEpochListener(this);
}

void SurveyMediator::Stop() {
  if (IReceiverAccess* receiver = GetSurveyEnvironment().receiver) receiver->UnregisterEpochListener(this);
  // Tested before running_ is cleared, so a second Stop, such as the destructor's, sends no second
  // event.
  if (IsRunning()) EventSink().StopSurveyDriver();
  running_.exchange(0);
  completed_.exchange(0);
}

void SurveyMediator::OnEpoch(const boost::intrusive_ptr<WQRM::IEpoch>& epoch) {
  if (IsCompleted()) return;
  // An epoch without data still moves the clock on, so a timed measurement can end while no
  // positions arrive.
  if (!epoch) {
    CheckTimedCompletion();
    return;
  }
  const boost::intrusive_ptr<WQRM::IEpochSolution> solution = epoch->GetSolution();
  OnSolution(solution.get());
}

void SurveyMediator::OnSolution(WQRM::IEpochSolution* solution) {
  if (IsCompleted()) return;
  // Comes before the filter, so a rejected or missing solution can end the time as well. The epoch
  // that ends it is still filtered and, if accepted, added; the following ones are dropped.
  CheckTimedCompletion();
  if (solution == nullptr) return;
  if (IsEpochAcceptable(*solution)) {
    AddAcceptedEpoch(*solution);
    CheckAccuracyCompletion();
  } else {
    EventSink().EpochRejected();
  }
}

bool SurveyMediator::IsEpochAcceptable(WQRM::IEpochSolution& epoch) {
  if (!epoch.HasData(WQRM::kDataPosition)) return false;
  IReceiverAccess* receiver = GetSurveyEnvironment().receiver;
  // The tilt test applies to the internal antenna only; with no receiver the antenna counts as
  // internal. A tilt of exactly 5 passes.
  const bool externalAntenna = receiver != nullptr && receiver->GetAntennaInput() == 2;
  if (!externalAntenna && SettingIsOn("Stng/Gnss/MountingMethod/CorrectByLevels")) {
    const double* tilt = epoch.GetTilt();
    // NaN passes: only a known tilt beyond 5 rejects.
    if (tilt != nullptr && (std::fabs(tilt[0]) > 5.0 || std::fabs(tilt[1]) > 5.0)) return false;
  }
  const WQRM::PositionSolution& solution = epoch.GetPositionSolution();
  if (!SolutionTypeAccepted(solution.solutionType)) return false;
  if (!WithinLimit(epoch.GetDop().GetPdop(), "Stng/Gnss/ReceiveData/PDOP")) return false;
  if (!WithinLimit(solution.hrms, "Stng/Gnss/ReceiveData/HRMS")) return false;
  return WithinLimit(solution.vrms, "Stng/Gnss/ReceiveData/VRMS");
}

void SurveyMediator::AddAcceptedEpoch(WQRM::IEpochSolution& epoch) {
  CoordPoint point;
  MakeCoordinateFromEpoch(epoch, point);
  SafeAddCoordinate(point);
  // The trajectory tile shows the speed of the epoch that was last taken.
  const std::shared_ptr<ISurveyAction> action = GetSurveyActionShared();
  // The shared pointer keeps the action alive here even if another thread replaces the current
  // one.
  if (action && action->GetType() == 4) {
    if (auto* trajectory = dynamic_cast<CSurveyTrajectory*>(action.get()))
      trajectory->SetSpeed(SpeedOfVelocity(epoch.GetVelocity()));
  }
  const WQRM::SOLUTION_TYPE type = static_cast<WQRM::SOLUTION_TYPE>(epoch.GetPositionSolution().solutionType);
  // Sent even when adding the coordinate threw, since SafeAddCoordinate lets no exception out.
  EventSink().EpochAccepted(type);
}

// As the device's structured-exception filter meets a thrown exception: the process's fault
// record names it, with this thread's call stack, for the crash report that may follow.
static __attribute__((noinline)) void RecordFault() {
  Util::SehRecord record;
  record.code = Util::ExceptionCode::ThrownException;
  // Level 0 is the address this function returns to, inside the catch block that called it.
  // Inlining would make it point further up the stack, hence noinline.
  record.address = __builtin_return_address(0);
  std::string callStack;
  Util::SehReport::Instance().Store(record, Util::GetCallStackReport(callStack, 0));
}

void SurveyMediator::SafeAddCoordinate(const CoordPoint& point) {
  try {
    GetSurveyActionShared()->AddCoordinate(point, kMeasuredCoordinate);
  } catch (const std::exception& e) {
    RecordFault();
    ReportFault(e.what());
  } catch (...) {
    RecordFault();
    ReportFault("unknown exception");
  }
}

void SurveyMediator::CheckTimedCompletion() {
  if (mode_ != kTimed) return;
  const int elapsed = GetSurveyDuration();
  // There is no timer here: the time is compared only when an epoch comes in. With a length of 30,
  // an epoch at 29 changes nothing, and the next one at 30 or later reports its elapsed time and
  // asks for the stop.
  if (elapsed >= SettingInt("Stng/Gnss/Duration/Length")) {
    EventSink().DurationTimerExpiration(elapsed);
    RequestStop();
  }
}

void SurveyMediator::CheckAccuracyCompletion() {
  if (mode_ != kAccuracy) return;
  const std::shared_ptr<ISurveyAction> action = GetSurveyActionShared();
  double horizontal = 0.0, vertical = 0.0;
  action->GetAverageRms(horizontal, vertical);
  if (Util::IsLoggingEnabled()) {
    std::ostringstream text;
    text << "SURVEY::GetSurveyAction()->GetAverageRms\nhrms " << horizontal << "\nrms " << accuracyLimit_.load();
    Util::Log(text.str(), true, Util::LogDefault);
  }
  // A NaN on either side does not stop the test: the epoch count alone decides then.
  if (horizontal > accuracyLimit_.load()) return;
  // At least 11 epochs are needed, however good the accuracy. With a limit of 0.02 and an average
  // of 0.018, 10 epochs go on measuring and the 11th asks for the stop.
  if (action->GetEpochCount() > 10) RequestStop();
}

void SurveyMediator::RequestStop() {
  SurveyManager* manager = SurveyManager::GetInstance();
  // An armed auto-starter is held before the stop is announced. running_ stays set until Stop is
  // called.
  if (manager != nullptr && manager->GetAutoStarter().IsArmed()) manager->GetAutoStarter().Hold();
  EventSink().NeedToBeStopped();
  completed_.exchange(1);
}

}  // namespace SURVEY
