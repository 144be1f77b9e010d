#pragma once
// Offset surveys (12-14): a point that cannot be occupied is computed from two measured points
// and entered distances or an angle. The action averages each measured point and hands it to
// its CoGo task at the stop; the task computes on a local plane whose origin is point 1.
//
// Which way each task turns:
//  - offline: the offset is to the right of the direction point 1 -> point 2 when positive;
//  - traverse: the angle is turned clockwise at point 2 from the direction towards point 1 (an
//    angle of pi continues the line 1 -> 2 beyond point 2);
//  - intersection: side 1 takes the solution left of the direction point 1 -> point 2, any other
//    side the one to its right.

#include <map>
#include <memory>

#include "Coordinates/ConvertAndFormat.h"
#include "Survey/AveragingActions.h"

namespace SURVEY {

namespace InputPointType {
enum EInputPointType { kFirst = 1, kSecond = 2 };
}

class ICoGoTask {
 public:
  virtual ~ICoGoTask() = default;
  virtual void AddPoint(const CoordPoint& point) = 0;
  virtual bool GetResult(CoordPoint& out) = 0;
};

class BaseCoGoOffsetTask : public ICoGoTask {
 public:
  BaseCoGoOffsetTask();
  ~BaseCoGoOffsetTask() override;
  void AddPoint(const CoordPoint& point) override;
  bool GetResult(CoordPoint& out) override;
  bool GetPoint(int index, CoordPoint& out) const;
  void SetInputIndex(int index) { inputIndex_ = index; }
  int GetInputIndex() const { return inputIndex_; }

 protected:
  virtual bool Compute(CoordPoint& out) = 0;
  void MarkDirty() { dirty_ = true; }
  // Points 1 and 2 on a plane whose origin is point 1; false when either is missing.
  bool PlanePoints(CoordPoint& first, CoordPoint& second);
  bool ToGeodetic(CoordPoint& point);

 private:
  int inputIndex_ = InputPointType::kFirst;
  std::map<int, CoordPoint> points_;
  CoordPoint result_;
  bool dirty_ = true;
  std::unique_ptr<CS::CConvertAndFormat> converter_;
};

class CoGoOffsetIntersectionTask : public BaseCoGoOffsetTask {
 public:
  void SetDistance1(double d) { distance1_ = d, MarkDirty(); }
  void SetDistance2(double d) { distance2_ = d, MarkDirty(); }
  void SetSide(int side) { side_ = side, MarkDirty(); }
  // 1 left, 0 right.
  int GetSide() const { return side_; }

 protected:
  bool Compute(CoordPoint& out) override;

 private:
  double distance1_ = CS::NoValue, distance2_ = CS::NoValue;
  int side_ = 1;
};

class CoGoOffsetOfflineTask : public BaseCoGoOffsetTask {
 public:
  void SetAlongDistance(double d) { along_ = d, MarkDirty(); }
  void SetOffsetDistance(double d) { offset_ = d, MarkDirty(); }
  // The point on the line at the along distance (geodetic), computed with the result.
  CoordPoint GetFootPoint() const { return foot_; }

 protected:
  bool Compute(CoordPoint& out) override;

 private:
  double along_ = CS::NoValue, offset_ = CS::NoValue;
  CoordPoint foot_;
};

class CoGoOffsetTraverseTask : public BaseCoGoOffsetTask {
 public:
  void SetDistance(double d) { distance_ = d, MarkDirty(); }
  // Radians.
  void SetAngle(double a) { angle_ = a, MarkDirty(); }
  void SetHeightDifference(double h) { heightDifference_ = h, MarkDirty(); }

 protected:
  bool Compute(CoordPoint& out) override;

 private:
  double distance_ = CS::NoValue, angle_ = CS::NoValue, heightDifference_ = CS::NoValue;
};

class SurveyOffset : public BaseSurveyWithAveraging {
 public:
  explicit SurveyOffset(int type);
  void SetTask(std::shared_ptr<ICoGoTask> task);
  std::shared_ptr<ICoGoTask> GetTask() const;

 protected:
  void OnClear() override;
  void OnFinish() override;
  void OnStart() override;
  void OnStop() override;
  void DoSetObjectId(const GUID& id) override;
  const GUID& DoGetObjectId() override { return ownId_; }

 private:
  std::shared_ptr<ICoGoTask> task_;
  GUID ownId_{};
  bool idConsumed_ = true;
};

// The task of an offset survey type (12 offline, 13 traverse, 14 intersection); none otherwise.
std::shared_ptr<ICoGoTask> MakeCoGoTask(int type);

}  // namespace SURVEY
