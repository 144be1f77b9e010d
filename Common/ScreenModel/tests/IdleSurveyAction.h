/*
 * Gives a model under test a survey action whose overrides do nothing or answer with a constant,
 * so no survey has to run behind it.
 */
#pragma once
// A survey action that does nothing, for the models that only hold or lock one.

#include <memory>
#include <vector>

#include "Survey/ISurveyAction.h"

namespace ScreenModelsTest {

class IdleSurveyAction : public SURVEY::ISurveyAction {
 public:
  void Clear() override {}
  void ClearMeasurement() override {}
  int GetType() const override { return 3; }
  void SetType(int) override {}
  void SetSurveySetting(std::shared_ptr<SURVEY::ISurveySetting>) override {}
  std::shared_ptr<SURVEY::ISurveySetting> GetSurveySetting() const override { return nullptr; }
  void UpdateObject() override {}
  void SetObjectId(const GUID&) override {}
  void Start(const GUID&) override {}
  void Stop() override {}
  const GUID& GetObjectId() override { return id_; }
  // Reports running even before Start and after Stop, because neither call changes anything here.
  bool IsRunning() const override { return true; }
  int GetStoredCount() override { return 0; }
  // Accepts the coordinate and drops it, so the stored, epoch and measurement counts stay 0
  // afterwards.
  bool AddCoordinate(const CoordPoint&, int) override { return true; }
  void GetEpochs(std::vector<CoordPoint>&) override {}
  int GetEpochCount() const override { return 0; }
  int GetMeasurementCount() const override { return 0; }
  // Hands back the caller's own object untouched; whatever it held before the call is the result.
  CoordPoint& GetCoordinate(CoordPoint& out, int) override { return out; }
  // The output arguments are not written here or in the next two getters, so callers must
  // initialise them first.
  void GetAverageRms(double&, double&) override {}
  void GetAverageDops(double&, double&, double&) override {}
  void GetSatelliteCounts(int&, int&, int&) override {}
  void SetBasePosition(const Util::GeodeticPosition&) override {}
  void Finish() override {}
  bool IsObjectClosed() const override { return false; }
  void MarkObjectOpen() override {}
  void SetMode(int) override {}
  int GetMode() const override { return 0; }
  CS::ICWSConverter* GetConverter() override { return nullptr; }

 private:
  // All zeros for the whole life of the action, since SetObjectId and Start ignore their id.
  GUID id_{};
};

}  // namespace ScreenModelsTest
