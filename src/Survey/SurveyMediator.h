#pragma once
// Carries the receiver's epochs to the current survey action while a survey runs: filters every
// epoch (solution type, PDOP, HRMS, VRMS, tilt), adds accepted ones as measured coordinates,
// reports accepted and rejected epochs, and in the Timed and Accuracy modes finds by itself that
// the measurement is complete and asks for the stop (it never stops the survey itself).
//
// Threads: OnEpoch runs on the receiver data thread; Start, Stop and the duration settings on
// the GUI thread. Every field the two share is atomic.

#include <atomic>
#include <memory>

#include "Coordinates/CoordPoint.h"

#include "ReceiverData/Epochs/IEpoch.h"
#include "ReceiverData/Epochs/IEpochSolution.h"
#include "Settings/Interfaces/IObserverHandler.h"

namespace SURVEY {

class SurveyMediator;

// Keeps its mediator's duration mode in step with "Stng/Gnss/Duration/Duration_Type".
class DurationTypeObserver final : public Settings::IObjectObserver {
 public:
  explicit DurationTypeObserver(SurveyMediator& mediator) : mediator_(mediator) {}
  void OnChanged(Settings::ISettingObject* setting) override;

 private:
  SurveyMediator& mediator_;
};

class SurveyMediator : public WQRM::IEpochListener {
 public:
  enum DurationMode { kNoDuration = 0, kManual = 1, kTimed = 2, kAccuracy = 3 };

  SurveyMediator();
  ~SurveyMediator() override;
  SurveyMediator(const SurveyMediator&) = delete;
  SurveyMediator& operator=(const SurveyMediator&) = delete;

  void Start();
  void Stop();
  bool IsRunning() const { return running_.load() > 0; }
  bool IsCompleted() const { return completed_.load() > 0; }
  int GetDurationMode() const { return mode_.load(); }
  // The duration-type setting changed: the mode is read again unless a measurement runs.
  void OnDurationTypeChanged(const std::string& path);

  void OnEpoch(const boost::intrusive_ptr<WQRM::IEpoch>& epoch) override;
  // The epoch path on a solution directly (recorded streams, tests).
  void OnSolution(WQRM::IEpochSolution* solution);
  bool IsEpochAcceptable(WQRM::IEpochSolution& epoch);

 private:
  void ReadDurationSettings();
  void AddAcceptedEpoch(WQRM::IEpochSolution& epoch);
  void SafeAddCoordinate(const CoordPoint& point);
  void CheckTimedCompletion();
  void CheckAccuracyCompletion();
  void RequestStop();

  // Subscribed to the environment's setting observers for the whole life of the mediator.
  std::unique_ptr<DurationTypeObserver> durationObserver_;
  Settings::IObserverHandler* observers_ = nullptr;
  std::atomic<int> mode_{kNoDuration};
  std::atomic<int> running_{0};
  std::atomic<double> accuracyLimit_;
  std::atomic<int> completed_{0};
};

}  // namespace SURVEY
