/*
 * Answers the whole survey action interface with fixed neutral values, so callers can hold an
 * action without testing for null. It keeps no state: it reports itself as not running and closed
 * even after Start or MarkObjectOpen.
 */
#include "Survey/ISurveyAction.h"

namespace SURVEY {
namespace {

// Stands in whenever there is no real action: no setting, no converter, no lock, no effect.
class DummySurveyAction : public ISurveyAction {
 public:
  void Clear() override {}
  void ClearMeasurement() override {}
  int GetType() const override { return 0; }
  void SetType(int) override {}
  void SetSurveySetting(std::shared_ptr<ISurveySetting>) override {}
  std::shared_ptr<ISurveySetting> GetSurveySetting() const override { return {}; }
  void UpdateObject() override {}
  void SetObjectId(const GUID&) override {}
  void Start(const GUID&) override {}
  void Stop() override {}
  // The interface returns a reference, so the nil id is a static that outlives the call.
  const GUID& GetObjectId() override {
    static const GUID none{};
    return none;
  }
  bool IsRunning() const override { return false; }
  int GetStoredCount() override { return 0; }
  bool AddCoordinate(const CoordPoint&, int) override { return false; }
  // The list is left as it was, not emptied.
  void GetEpochs(std::vector<CoordPoint>&) override {}
  int GetEpochCount() const override { return 0; }
  int GetMeasurementCount() const override { return 0; }
  CoordPoint& GetCoordinate(CoordPoint& out, int) override { return out = CoordPoint(); }
  // Both values stay untouched, unlike the DOPs and counts below, which become zero; a caller must
  // initialise them first.
  void GetAverageRms(double&, double&) override {}
  void GetAverageDops(double& hdop, double& vdop, double& tdop) override { hdop = vdop = tdop = 0.0; }
  void GetSatelliteCounts(int& gps, int& glonass, int& third) override { gps = glonass = third = 0; }
  void SetBasePosition(const Util::GeodeticPosition&) override {}
  void Finish() override {}
  bool IsObjectClosed() const override { return true; }
  void MarkObjectOpen() override {}
  void SetMode(int) override {}
  int GetMode() const override { return 0; }
  // Callers have to test for null before they use the converter.
  CS::ICWSConverter* GetConverter() override { return nullptr; }
};

}  // namespace

std::shared_ptr<ISurveyAction> MakeDummySurveyAction() { return std::make_shared<DummySurveyAction>(); }

}  // namespace SURVEY
