#pragma once
// The real settings model over a temporary data folder, with the sample settings, a command queue
// that the test drains by hand, and mappers that record what they saw.

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Settings/Mappers/SettingMapper.h"
#include "Settings/Mappers/SettingMapperGroup.h"
#include "Settings/Model/SettingObjectModel.h"
#include "Settings/tests/SettingsTestKit.h"
#include "Utils/Commands/ICommandHandler.h"

namespace SettingsTest {

// A queue that runs its commands only when asked, and refuses posts while refusing is set.
class ManualQueue : public Util::ICommandHandler {
 public:
  bool Post(const boost::shared_ptr<Util::AbstractCommand>& command) override {
    std::lock_guard<std::mutex> lock(lock_);
    if (refusing) return false;
    queue_.push_back(command);
    return true;
  }
  std::uint32_t GetPendingCount() override {
    std::lock_guard<std::mutex> lock(lock_);
    return static_cast<std::uint32_t>(queue_.size());
  }
  bool IsIdle() override { return GetPendingCount() == 0; }
  void WaitIdle() override {}
  // Runs what is queued; returns how many ran.
  int RunAll() {
    std::vector<boost::shared_ptr<Util::AbstractCommand>> run;
    {
      std::lock_guard<std::mutex> lock(lock_);
      run.swap(queue_);
    }
    for (auto& command : run) command->Run();
    return static_cast<int>(run.size());
  }
  void Drop() {
    std::lock_guard<std::mutex> lock(lock_);
    queue_.clear();
  }
  std::atomic<bool> refusing{false};

 private:
  std::mutex lock_;
  std::vector<boost::shared_ptr<Util::AbstractCommand>> queue_;
};

// One run of a recording mapper: its name, its input ids with the values they had when it ran.
struct MapperRun {
  std::string mapper;
  std::vector<std::string> ids;
  std::vector<std::wstring> values;
  bool hadModel = false;
};

class MapperLog {
 public:
  static MapperLog& Instance();
  void Add(MapperRun run);
  std::vector<MapperRun> Runs();
  // The ids of every run, in run order, each run's ids joined with "+".
  std::vector<std::string> Ids();
  void Clear();

 private:
  std::mutex lock_;
  std::vector<MapperRun> runs_;
};

// Records its inputs when it runs; Name is the name it reports.
template <int Tag>
class RecordingMapper : public Settings::SettingMapper {
 public:
  std::string GetName() const override { return "RecordingMapper" + std::to_string(Tag); }
  void Execute() override {
    MapperRun run;
    run.mapper = GetName();
    run.hadModel = GetModel() != nullptr;
    for (unsigned i = 0; const Settings::SettingObjectPtr input = GetSetting(i); ++i) {
      run.ids.push_back(input->GetId());
      run.values.push_back(input->GetValue());
    }
    MapperLog::Instance().Add(run);
  }
};

// The model of a test; released at the end of the test unless the test released it itself.
class SettingsModelTest : public TestSupport::TempRootsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new model over the data folder (the old one, if any, is released first).
  void Reopen();
  void Release();
  Settings::SettingObjectPtr Object(const std::string& id) { return model->GetObject(id); }
  std::wstring Value(const std::string& id) { return model->GetObject(id)->GetValue(); }
  void Set(const std::string& id, const wchar_t* text, int mode) {
    model->GetObject(id)->SetValue(text, mode);
  }
  std::string MainFile() { return Read("data/KP4Settings.ini"); }
  std::wstring DataPath(const std::string& relative) { return Path("data/" + relative); }
  std::vector<std::string> MapperIds() { return MapperLog::Instance().Ids(); }

  // Mappers of the samples: Distance (queued), Debug (at once), Comment and SettingsName share one
  // creator, Antenna height (run mask 4), Temporary setting name (run mask 1, order 1).
  void RegisterSampleMappers(Settings::Factory::ISettingMapperFactory* factory);

  ManualQueue queue;
  Settings::SettingObjectModel* model = nullptr;
};

}  // namespace SettingsTest
