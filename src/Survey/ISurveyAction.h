#pragma once
// A survey action: turns the epochs accepted during a survey into results of one survey type.
// Survey types (the factory's numbering): 1 point, 2 parcel, 3 polyline, 4 trajectory, 5 and 6
// stop-and-go, 7 stake-out, 8 stake-out line, 9 stake survey, 10 fixed base, 11 monitoring,
// 12-14 offset; 0 none. Data kinds of a coordinate: 1 entered or picked, 2 measured.

#include <memory>
#include <vector>

#include "Coordinates/CoordPoint.h"
#include "Coordinates/ICWSConverter.h"
#include "Survey/SurveySetting.h"
#include "Utils/Receiver/GeodeticPosition.h"
#include "Utils/Text/Guid.h"

namespace SURVEY {

enum DataKind : int { kEnteredCoordinate = 1, kMeasuredCoordinate = 2, kBaseCoordinate = 3 };

class ISurveyAction {
 public:
  virtual ~ISurveyAction() = default;
  virtual void Clear() = 0;
  virtual void ClearMeasurement() = 0;
  virtual int GetType() const = 0;
  virtual void SetType(int type) = 0;
  virtual void SetSurveySetting(std::shared_ptr<ISurveySetting> setting) = 0;
  virtual std::shared_ptr<ISurveySetting> GetSurveySetting() const = 0;
  virtual void UpdateObject() = 0;
  virtual void SetObjectId(const GUID& id) = 0;
  virtual void Start(const GUID& id) = 0;
  virtual void Stop() = 0;
  virtual const GUID& GetObjectId() = 0;
  virtual bool IsRunning() const = 0;
  virtual int GetStoredCount() = 0;
  virtual bool AddCoordinate(const CoordPoint& point, int dataKind) = 0;
  virtual void GetEpochs(std::vector<CoordPoint>& out) = 0;
  // The coordinates collected since the last call, oldest first: the caller passes an empty
  // list and gets the action's, which keeps the empty one; with nothing new both stay as they
  // were. An action that collects none leaves them alone.
  virtual void TakeNewCoordinates(std::vector<CoordPoint>& list) {}
  virtual int GetEpochCount() const = 0;
  virtual int GetMeasurementCount() const = 0;
  // kind 1 geodetic, 2 on the action's local plane.
  virtual CoordPoint& GetCoordinate(CoordPoint& out, int kind) = 0;
  virtual void GetAverageRms(double& horizontal, double& vertical) = 0;
  virtual void GetAverageDops(double& hdop, double& vdop, double& tdop) = 0;
  virtual void GetSatelliteCounts(int& gps, int& glonass, int& third) = 0;
  virtual void SetBasePosition(const Util::GeodeticPosition& base) = 0;
  virtual void Finish() = 0;
  virtual bool IsObjectClosed() const = 0;
  // Whether the action screen shows a parcel's result rather than its coordinate: while no
  // object is open (before the first point and once the parcel is ended).
  virtual bool IsParcelResultShown() const { return IsObjectClosed(); }
  virtual void MarkObjectOpen() = 0;
  virtual void SetMode(int mode) = 0;
  virtual int GetMode() const = 0;
  virtual CS::ICWSConverter* GetConverter() = 0;
};

// The factory of the actions is SurveyManager::CreateSurveyAction(type, setting) (SurveyManager.h).
// The do-nothing action: no setting, no converter, no effect.
std::shared_ptr<ISurveyAction> MakeDummySurveyAction();

}  // namespace SURVEY
