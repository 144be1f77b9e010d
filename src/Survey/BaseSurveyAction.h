#pragma once
// What every real survey action shares: its lock (re-entrant: a locked operation may call
// another), the base position, mode, stored points, the epochs of the current measurement, the
// object id and open/running state, and the converter onto the action's local plane. Concrete
// actions fill in the hooks.

#include <atomic>
#include <deque>
#include <mutex>

#include "Coordinates/ConvertAndFormat.h"
#include "Survey/ISurveyAction.h"
#include "Utils/Generic/TSynch.h"

namespace SURVEY {

class BaseSurveyAction : public ISurveyAction, public Util::TSynch<BaseSurveyAction> {
 public:
  // The epochs list keeps at most this many records (the oldest go first); the count goes on.
  static constexpr std::size_t kMaxKeptEpochs = 36000;

  explicit BaseSurveyAction(int type);
  ~BaseSurveyAction() override;

  void Clear() override;
  void ClearMeasurement() override;
  int GetType() const override { return type_.load(); }
  void SetType(int type) override;
  void SetSurveySetting(std::shared_ptr<ISurveySetting> setting) override;
  std::shared_ptr<ISurveySetting> GetSurveySetting() const override;
  void UpdateObject() override {}
  void SetObjectId(const GUID& id) override;
  void Start(const GUID& id) override;
  void Stop() override;
  const GUID& GetObjectId() override;
  bool IsRunning() const override { return running_.load(); }
  int GetStoredCount() override;
  bool AddCoordinate(const CoordPoint& point, int dataKind) override;
  void GetEpochs(std::vector<CoordPoint>& out) override;
  void TakeNewCoordinates(std::vector<CoordPoint>& list) override;
  int GetEpochCount() const override { return epochCount_.load(); }
  int GetMeasurementCount() const override { return GetEpochCount(); }
  void SetBasePosition(const Util::GeodeticPosition& base) override;
  void Finish() override;
  bool IsObjectClosed() const override { return !objectOpen_.load(); }
  void MarkObjectOpen() override { objectOpen_ = true; }
  void SetMode(int mode) override;
  int GetMode() const override { return mode_.load(); }
  CS::ICWSConverter* GetConverter() override { return converter_.get(); }

 protected:
  virtual void OnClear() {}
  virtual void OnClearMeasurement() {}
  virtual void OnFirstStart() {}
  virtual void OnFinish() {}
  virtual void OnStart() {}
  virtual void OnStop() {}
  virtual bool OnCoordinate(const CoordPoint& point, int dataKind) = 0;
  virtual void OnModeChanged(int /*oldMode*/, int /*newMode*/) {}
  virtual void DoSetObjectId(const GUID& id) { objectId_ = id; }
  virtual const GUID& DoGetObjectId() { return objectId_; }

  void ClearEpochs();
  void ClearStoredPoints();
  // The mode changed without the mode-change hook.
  void SetModeQuietly(int mode) { mode_ = mode; }
  // Stores one point (a parent: the polyline it is a vertex of) and remembers it on success.
  bool StorePoint(const CoordPoint& point, int dataKind, const GUID& parentId);
  const std::vector<CoordPoint>& StoredPoints() const { return storedPoints_; }
  const Util::GeodeticPosition& BasePosition() const { return base_; }


 private:
  Util::GeodeticPosition base_;
  std::atomic<int> mode_{0};
  std::vector<CoordPoint> storedPoints_;
  std::deque<CoordPoint> epochs_;
  // Until the map overlay takes them; bounded like the epochs, since no overlay takes them while
  // the action screen is not shown.
  std::vector<CoordPoint> newCoordinates_;
  std::atomic<int> epochCount_{0};
  std::atomic<int> type_;
  std::shared_ptr<ISurveySetting> setting_;
  std::atomic<bool> objectOpen_{false};
  std::atomic<bool> running_{false};
  GUID objectId_{};
  std::unique_ptr<CS::CConvertAndFormat> converter_;
};

}  // namespace SURVEY
