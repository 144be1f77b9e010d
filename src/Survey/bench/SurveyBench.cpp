// Epochs per second through the mediator's filter, the averaging and the point action, and the
// time to store one surveyed point with its measured and base rows in a real "data.db".
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "MapDatabase/Maps/MapsStore.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyStorage.h"
#include "Utils/Text/TextConversion.h"

namespace {

// Settings kept in memory, so no settings file is read in the timed loops. A path that was not set
// reads as empty text.
class Settings : public SURVEY::ISettingsAccess {
 public:
  std::wstring GetText(const std::string& path) override {
    const auto found = texts.find(path);
    return found == texts.end() ? std::wstring() : found->second;
  }
  void SetText(const std::string& path, const std::wstring& text) override { texts[path] = text; }
  bool IsOn(const std::string& path) override { return path == "Stng/Gnss/Duration/Duration_Type/Manual"; }
  std::map<std::string, std::wstring> texts;
};

class Dop : public WQRM::DopRecord {
 public:
  double GetGdop() override { return 1.8; }
  double GetPdop() override { return 1.5; }
  double GetHdop() const override { return 0.8; }
  double GetVdop() const override { return 1.2; }
  double GetTdop() const override { return 0.9; }
};

// One constant epoch with position data only, handed over again on each pass. It lives on the
// stack, so AddRef and Release count nothing and never delete it.
class Epoch : public WQRM::IEpochSolution {
 public:
  Epoch() {
    solution.solutionType = 4;
    solution.position[0] = 47.5;
    solution.position[1] = 19.0;
    solution.position[2] = 130.0;
    solution.hrms = 0.01;
    solution.vrms = 0.02;
    // NaN means no tilt reading, where 0 would be a real one.
    tilt[0] = tilt[1] = NAN;
  }
  int AddRef() override { return 1; }
  int Release() override { return 1; }
  bool HasData(int kind) const override { return kind == WQRM::kDataPosition; }
  bool HasPosition() const override { return true; }
  const SYSTEMTIME* GetTime() const override { return &time; }
  const WQRM::PositionSolution& GetPositionSolution() const override { return solution; }
  const double* GetVelocity() const override { return tilt; }
  const double* GetTilt() const override { return tilt; }
  WQRM::DopRecord& GetDop() override { return dop; }
  int GetGpsSatelliteCount() const override { return 10; }
  int GetGlonassSatelliteCount() const override { return 7; }
  // Aborts because there is no collection to return a reference to; a measured path that came to
  // need one would end the run at once.
  WQRM::ISatelliteCollection& GetSatellites() override { std::abort(); }
  void CollectRtkSatellites(bool, bool, std::vector<WQRM::RtkSatelliteInfo>&) const override {}
  const std::vector<WQRM::DataLinkRecord>& GetDataLinks() const override { return links; }
  WQRM::IEpochRecord& GetRecord() override { std::abort(); }
  WQRM::PositionSolution solution;
  SYSTEMTIME time{2026, 12, 6, 19, 7, 0, 0, 0};
  double tilt[2];
  Dop dop;
  std::vector<WQRM::DataLinkRecord> links;
};

// The environment gets settings but no map. Creating the action, starting it and building the
// epoch stay outside the timed loop, and all passes feed the same running survey.
void EpochsThroughThePointAction(benchmark::State& state) {
  Settings settings;
  settings.texts["Stng/Gnss/ReceiveData/AcceptPosition"] = L"AcceptAll";
  settings.texts["Stng/Gnss/ReceiveData/HRMS"] = L"0.05";
  SURVEY::SurveyEnvironment environment;
  environment.settings = &settings;
  SURVEY::SetSurveyEnvironment(environment);
  {
    // The inner block destroys the manager while the environment and its settings are still in
    // place.
    SURVEY::SurveyManager manager;
    manager.CreateSurveyAction(1);
    manager.StartSurvey();
    Epoch epoch;
    for (auto _ : state) manager.GetMediator().OnSolution(&epoch);
    // One item per pass, so the reported item rate is epochs per second.
    state.SetItemsProcessed(state.iterations());
  }
  // The environment holds a pointer to the local settings, which must not outlive this function.
  SURVEY::SetSurveyEnvironment({});
}
BENCHMARK(EpochsThroughThePointAction);

// Each pass adds a new shape, since a nil object id gets a fresh random one. The database
// therefore grows during the run: 1000 passes leave 1000 points with two rows each.
void StoreOnePoint(benchmark::State& state) {
  // mkdtemp writes the final name over the X characters, so this must be a writable array.
  char pattern[] = "/tmp/yq-survey-bench-XXXXXX";
  const std::string root = ::mkdtemp(pattern);
  MapsDb::MapsStore maps;
  std::filesystem::create_directory(root + "/Data");
  maps.OpenAtDataFolder(Util::Utf8ToWide(root + "/Data/"));
  maps.CreateCurrentMap(L"Bench");
  SURVEY::MapDbSurveyStore store(maps);
  Settings settings;
  SURVEY::SurveyEnvironment environment;
  environment.settings = &settings;
  environment.map = &store;
  SURVEY::SetSurveyEnvironment(environment);
  SURVEY::SurveySettingKeys keys;
  SURVEY::FillSettingKeys(keys, "Stng/Common/Survey/PointSurvey/");
  SURVEY::SurveySetting setting(&keys);
  CoordPoint point;
  point.SetLatitude(47.5).SetLongitude(19.0).SetHeight(130.0);
  point.SolutionType = 4;
  // A valid base is needed for the second row; without it only the measured row would be timed.
  const Util::GeodeticPosition base("BASE", 47.49, 19.01, 125.0);
  for (auto _ : state)
    if (!SURVEY::StoreNewPoint(&setting, GUID{}, point, 2, base, GUID{})) state.SkipWithError("store failed");
  // The environment lets go of the store first, then both databases are closed, and only then is
  // their folder deleted.
  SURVEY::SetSurveyEnvironment({});
  maps.CurrentMap().Close();
  maps.General().Close();
  std::filesystem::remove_all(root);
}
BENCHMARK(StoreOnePoint)->Unit(benchmark::kMicrosecond);

}  // namespace
