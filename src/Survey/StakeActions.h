#pragma once
// Stake-out: the actions follow the receiver's position also while stopped, so the screens can
// show the way to the target; while running they average the epochs, so a stop knows where the
// point was actually staked. Point stake-out (7) stores nothing, the stake survey (9) writes the
// staked position into the target point, the line stake-out (8) gives station and offset along
// a line. The target setters take the action's lock: they move the plane's origin that the
// receiver data thread projects with.

#include "Survey/AveragingActions.h"

namespace SURVEY {

// Station along a -> b (negative behind a) and offset (positive left of the direction) of p, all
// on one plane; a and b within a millimetre of each other give station 0 and the distance a-p.
void LineOffsets(const CoordPoint& a, const CoordPoint& b, const CoordPoint& p, double& station,
                 double& offset);

// What both stake-out kinds share: the last position given, followed also while stopped, and
// the average of the records of a run, which answers from the first running record until the
// next clear.
class StakeFollowingAction : public BaseSurveyWithAveraging {
 public:
  explicit StakeFollowingAction(int type) : BaseSurveyWithAveraging(type) {}
  bool AddCoordinate(const CoordPoint& point, int dataKind) override;
  CoordPoint& GetCoordinate(CoordPoint& out, int kind) override;
  // False until the first position reaches the action: before it the action's coordinate is the
  // empty record, which projects onto the plane's origin, the target itself.
  bool HasPosition() const;

 protected:
  void OnClear() override;
  bool IsAveragingActive() const { return averagingActive_; }
  // A copy of point on the action's plane.
  CoordPoint OnPlane(const CoordPoint& point);

 private:
  CoordPoint current_;
  bool positionGiven_ = false;
  bool averagingActive_ = false;
};

class CStakePoint : public StakeFollowingAction {
 public:
  explicit CStakePoint(int type) : StakeFollowingAction(type) {}

  // The plane's origin moves to the target.
  void SetTarget(const CoordPoint& target);
  bool HasTarget() const;
  CoordPoint GetTarget() const;
  // Target minus the action's position on the local plane (north, east, elevation); all three
  // NaN while the action has no position.
  CoordPoint GetStakeDelta();

 private:
  CoordPoint target_;
  bool targetSet_ = false;
};

class CSurveyStakeOut : public CStakePoint {
 public:
  explicit CSurveyStakeOut(int type) : CStakePoint(type) {}
};

class StakeSurvey : public CStakePoint {
 public:
  explicit StakeSurvey(int type) : CStakePoint(type) {}
  void SetTargetPointId(const GUID& id);
  GUID GetTargetPointId() const;

 protected:
  void OnStop() override;

 private:
  GUID targetPointId_{};
};

class CSurveyStakeLine : public StakeFollowingAction {
 public:
  explicit CSurveyStakeLine(int type) : StakeFollowingAction(type) {}

  // Each setter moves the plane's origin to its point: the origin is at the point set last.
  void SetStartPoint(const CoordPoint& point);
  void SetEndPoint(const CoordPoint& point);
  void SetStartPointId(const GUID& id);
  GUID GetStartPointId() const;
  void SetEndPointId(const GUID& id);
  GUID GetEndPointId() const;
  bool IsStartSet() const;
  bool IsEndSet() const;
  bool IsProjectionValid() const;
  // The points as set (geodetic); empty records until set.
  CoordPoint GetStartPoint() const;
  CoordPoint GetEndPoint() const;
  void GetLineOffsets(double& station, double& offset);
  // The foot of the perpendicular from the position onto the line (geodetic, elevation 0).
  CoordPoint& ComputeProjection(CoordPoint& out);

 private:
  void LinePlanePoints(CoordPoint& a, CoordPoint& b);

  CoordPoint projection_;
  bool projectionValid_ = false;
  CoordPoint start_, end_;
  bool startSet_ = false, endSet_ = false;
  GUID startId_{}, endId_{};
};

}  // namespace SURVEY
