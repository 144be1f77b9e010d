#pragma once
// The averaging actions: every accepted epoch becomes a coordinate record, and the records of one
// measurement fold into one result (running mean of the position, the smallest RMS seen, mean
// DOPs, midpoints of the satellite counts). The point action stores one averaged point per stop
// (or re-measures a stored one); the polyline and parcel actions store one averaged vertex per
// stop and the length (and area) of the shape.

#include "ReceiverData/Epochs/IEpochSolution.h"
#include "Survey/BaseSurveyAction.h"

namespace SURVEY {

// The record of one epoch (WGS-84 degrees, metres); false, with out untouched, when the epoch
// has no position solution.
bool MakeCoordinateFromEpoch(WQRM::IEpochSolution& epoch, CoordPoint& out);

class BaseSurveyWithAveraging : public BaseSurveyAction {
 public:
  explicit BaseSurveyWithAveraging(int type);

  CoordPoint& GetCoordinate(CoordPoint& out, int kind) override;
  // The smallest horizontal and vertical RMS of the current average ("average" in name only),
  // NaN without a result.
  void GetAverageRms(double& horizontal, double& vertical) override;
  void GetAverageDops(double& hdop, double& vdop, double& tdop) override;
  // The smallest counts seen (the result record carries the midpoints).
  void GetSatelliteCounts(int& gps, int& glonass, int& third) override;

 protected:
  void OnClear() override { ResetAveraging(); }
  void OnClearMeasurement() override { ResetAveraging(); }
  void OnStart() override { ResetAveraging(); }
  bool OnCoordinate(const CoordPoint& point, int dataKind) override;

  void Average(const CoordPoint& point);
  void ResetAveraging();
  bool HasResult() const { return averagedCount_ > 0; }
  int LastDataKind() const { return dataKind_; }

 private:
  int dataKind_ = 0;
  int bestSolutionType_ = 0;
  int averagedCount_ = -1;
  CoordPoint result_;
  double minimumHRms_;
  double minimumVRms_;
  int minimumSats_[3] = {0, 0, 0};
  int maximumSats_[3] = {0, 0, 0};
};

class CSurveyPoint : public BaseSurveyWithAveraging {
 public:
  explicit CSurveyPoint(int type);
  // The stored point the next stop re-measures (nil: the next stop stores a new point).
  void SetRemeasureId(const GUID& id);
  GUID GetRemeasureId() const;

 protected:
  void OnClear() override;
  void OnStart() override;
  void OnStop() override;

 private:
  GUID remeasureId_{};
};

class CSurveyPolyline : public BaseSurveyWithAveraging {
 public:
  explicit CSurveyPolyline(int type);
  void UpdateObject() override;
  GUID GetPolylineId() const;
  double GetLength() const;

 protected:
  void OnClear() override;
  void OnFirstStart() override;
  void OnFinish() override;
  void OnStop() override;
  void UpdateLength();

 private:
  GUID polylineId_{};
  double length_ = 0;
};

class CSurveyParcel : public CSurveyPolyline {
 public:
  explicit CSurveyParcel(int type) : CSurveyPolyline(type) {}
  double GetArea() const;

 protected:
  void OnClear() override;
  void OnFinish() override;

 private:
  double area_ = 0;
};

}  // namespace SURVEY
