#pragma once
// The actions that record lines: the trajectory (4) adds one vertex per accepted epoch that lies
// far enough from the last one; stop-and-go (5, 6) alternates between go, where every epoch is a
// vertex of a line, and stop, where the epochs average into a point stored on the next go; the
// structure monitor (11) averages a fixed number of epochs into each vertex of its line. All
// hooks run under the action's lock, so a mode change on the GUI thread and an epoch on the
// receiver data thread never interleave.

#include <array>
#include <limits>

#include "Survey/AveragingActions.h"
#include "Survey/PathStatistics.h"

namespace SURVEY {

// The speed a trajectory shows: the length of the board's velocity vector (its three components,
// m/s); NaN, shown as unknown, for an epoch without one.
double SpeedOfVelocity(const double* velocity);

class CSurveyTrajectory : public BaseSurveyAction {
 public:
  // Beyond this horizontal distance from the anchor the plane's origin moves to the new vertex,
  // so a long walk keeps its distances free of the projection's growing scale error.
  static constexpr double kReanchorDistance = 1000.0;

  explicit CSurveyTrajectory(int type);

  CoordPoint& GetCoordinate(CoordPoint& out, int kind) override;
  void GetAverageRms(double& horizontal, double& vertical) override;
  void GetAverageDops(double& hdop, double& vdop, double& tdop) override;
  void GetSatelliteCounts(int& gps, int& glonass, int& third) override;
  double GetSpeed() const;
  void SetSpeed(double speed);
  // NaN before the first vertex.
  double GetLength() const;
  GUID GetLineId() const;

 protected:
  void OnClear() override;
  void OnClearMeasurement() override { OnClear(); }
  void OnStart() override;
  void OnStop() override;
  bool OnCoordinate(const CoordPoint& point, int dataKind) override;

 private:
  PathStatistics path_;
  GUID lineId_{};
  double speed_;
  double hrms_, vrms_;
  std::array<float, 10> accuracy_{};
  double hdop_, vdop_, tdop_;
  int sats_[3];
  CoordPoint lastVertex_;
};

class SurveyStopAndGo : public BaseSurveyWithAveraging {
 public:
  enum Mode { kStop = 1, kGo = 2 };
  explicit SurveyStopAndGo(int type);
  GUID GetLineId() const;
  double GetLineLength() const;

 protected:
  void OnClear() override;
  void OnStart() override;
  void OnStop() override;
  bool OnCoordinate(const CoordPoint& point, int dataKind) override;
  void OnModeChanged(int oldMode, int newMode) override;

 private:
  void StoreStaticPoint();
  void CloseMovingLine();
  void ResetPlane();

  bool staticPointPending_ = false;
  bool movingLineOpen_ = false;
  GUID lineId_{};
  PathStatistics path_;
};

class SurveyMonitorStructure : public BaseSurveyWithAveraging {
 public:
  explicit SurveyMonitorStructure(int type) : BaseSurveyWithAveraging(type) {}
  int GetStoredCount() override;
  int GetMeasurementCount() const override;
  GUID GetMonitoringId() const;
  double GetLength() const;
  bool StoreMonitorPoint();

 protected:
  void OnClear() override;
  void OnStart() override;
  void OnStop() override;
  bool OnCoordinate(const CoordPoint& point, int dataKind) override;

 private:
  GUID monitoringId_{};
  int storedCount_ = 0;
  int averagedRecords_ = 0;
  PathStatistics path_;
};

}  // namespace SURVEY
