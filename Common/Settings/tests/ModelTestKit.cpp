/*
 * Wires the test fixture to a settings model: SetUp points the data folder at a temporary
 * directory, and Reopen creates a model and fills its object and mapper factories. The sample
 * mappers add their runs to one process-wide MapperLog, which tests read back as copies. That log
 * outlives a single test, so it is cleared both before and after one.
 */
#include "Settings/tests/ModelTestKit.h"

#include "Utils/Paths/ProgramPaths.h"

namespace SettingsTest {

MapperLog& MapperLog::Instance() {
  static MapperLog log;
  return log;
}

void MapperLog::Add(MapperRun run) {
  std::lock_guard<std::mutex> lock(lock_);
  runs_.push_back(std::move(run));
}

std::vector<MapperRun> MapperLog::Runs() {
  std::lock_guard<std::mutex> lock(lock_);
  return runs_;
}

// Runs() takes lock_ itself, and the mutex is not recursive, so it must not be held here. A run
// with inputs A and B gives "A+B"; one without inputs gives an empty string.
std::vector<std::string> MapperLog::Ids() {
  std::vector<std::string> ids;
  for (const MapperRun& run : Runs()) {
    std::string joined;
    for (const std::string& id : run.ids) joined += (joined.empty() ? "" : "+") + id;
    ids.push_back(joined);
  }
  return ids;
}

void MapperLog::Clear() {
  std::lock_guard<std::mutex> lock(lock_);
  runs_.clear();
}

namespace {

class SampleMappers : public Settings::SettingMapperGroup {
 public:
  explicit SampleMappers(Settings::Factory::ISettingMapperFactory* factory) : SettingMapperGroup(factory, 2) {
    Attributes().runMask = 3;
    Register("Stng/Units/Distance", &Settings::CreateMapper<RecordingMapper<1>>);
    Register("Stng/Survey/Comment", &Settings::CreateMapper<RecordingMapper<3>>);
    Register("Stng/Common/System/SettingsName", &Settings::CreateMapper<RecordingMapper<3>>);
    {
      Settings::ScopedMapperAttributes scope(Attributes());
      Attributes().queued = 0;
      Attributes().runMask = 17;
      Register("Stng/Common/System/Debug", &Settings::CreateMapper<RecordingMapper<2>>);
    }
    PushAttributes();
    Attributes().runMask = 5;
    Register("Stng/Antenna/Height", &Settings::CreateMapper<RecordingMapper<4>>);
    Attributes().order = 1;
    Attributes().runMask = 1;
    Register("Stng/Temporary/SaveRecallSetting/SettingName", &Settings::CreateMapper<RecordingMapper<5>>);
    PopAttributes();
  }
};

}  // namespace

void SettingsModelTest::RegisterSampleMappers(Settings::Factory::ISettingMapperFactory* factory) {
  SampleMappers group(factory);
}

void SettingsModelTest::SetUp() {
  TempRootsTest::SetUp();
  // The base class is named because this class's own three-argument Set hides the inherited one.
  // The variable has to be in place before the folder roots are reloaded.
  TempRootsTest::Set("YQ_DATA_DIR", Host("data"));
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
  MapperLog::Instance().Clear();
  Reopen();
}

void SettingsModelTest::TearDown() {
  Release();
  // Commands still queued are discarded without being run.
  queue.Drop();
  MapperLog::Instance().Clear();
  TempRootsTest::TearDown();
}

void SettingsModelTest::Reopen() {
  Release();
  model = new Settings::SettingObjectModel(&queue);
  RegisterSampleSettings(model->GetObjectFactory());
  RegisterSampleMappers(model->GetMapperFactory());
}

void SettingsModelTest::Release() {
  // The model is null on the first Reopen and after a test has released it itself.
  if (!model) return;
  Dll::ReleaseObject(model);
  model = nullptr;
}

}  // namespace SettingsTest
