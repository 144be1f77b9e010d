#include "Surface/SurfaceProgramEnvironment.h"

#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Paths/ProgramPaths.h"

std::wstring SurfaceProgramEnvironment::GetText(const std::string& id) {
  return Settings::GetObjectById(id)->GetValue();
}

void SurfaceProgramEnvironment::SetText(const std::string& id, const std::wstring& text, bool deferred) {
  // Mode 0 waits for the commit; mode 1 stores at once and runs the setting's mappers.
  Settings::SetValueTextById(id, text, deferred ? 0 : 1);
}

void SurfaceProgramEnvironment::Commit() {
  if (Settings::ISettingObjectModel* model = Settings::GetSettingObjectModel()) model->CommitChanges(true);
}

void SurfaceProgramEnvironment::ShowMessage(const std::string& text) {
  std::function<void(const std::string&)> sink;
  {
    std::lock_guard<std::mutex> hold(lock_);
    if (!sink_) {
      kept_.push_back(text);
      return;
    }
    sink = sink_;
  }
  sink(text);
}

std::wstring SurfaceProgramEnvironment::DataFolder() { return Util::GetDataDirectory(); }

void SurfaceProgramEnvironment::SetMessageSink(std::function<void(const std::string&)> sink) {
  std::vector<std::string> waiting;
  {
    std::lock_guard<std::mutex> hold(lock_);
    sink_ = sink;
    if (sink_) waiting.swap(kept_);
  }
  // A message raised before there was a window to show it is shown as soon as there is one.
  for (const std::string& text : waiting) sink(text);
}

std::vector<std::string> SurfaceProgramEnvironment::TakeMessages() {
  std::lock_guard<std::mutex> hold(lock_);
  return std::move(kept_);
}
