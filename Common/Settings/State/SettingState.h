#pragma once
// Enabled and persistent per id, in memory only: every start begins with all ids enabled and
// none marked persistent. Observers are told after the state's lock has been released.

#include <atomic>
#include <set>
#include <string>

#include "Settings/Interfaces/ISettingState.h"
#include "Utils/Generic/TSynch.h"

namespace Settings {

class IObjectLoader;
class ICore_ObserverHandler;

class SettingState : public ISettingState, public Util::TSynch<SettingState> {
 public:
  SettingState();
  ~SettingState() override;

  void Initialize(IObjectLoader* loader, ICore_ObserverHandler* handler);

  void EnableAll(bool notify) override;
  void SetEnabled(const TObjectId<std::string>& id, bool enabled, bool notify) override;
  bool IsEnabled(const TObjectId<std::string>& id) override;
  void SetPersistent(const TObjectId<std::string>& id, bool persistent) override;
  // Every id is persistent unless it is temporary or custom; a marked id always is, and the two
  // switches make all temporary or all custom ids persistent.
  bool IsPersistent(const TObjectId<std::string>& id) override;

  void SetSaveTemporary(bool save) { saveTemporary_ = save; }
  void SetSaveCustom(bool save) { saveCustom_ = save; }

 private:
  void NotifyId(const std::string& id);

  ICore_ObserverHandler* observers_ = nullptr;
  IObjectLoader* loader_ = nullptr;
  std::set<std::string> disabled_;
  std::set<std::string> persistent_;
  std::atomic<bool> saveTemporary_{false};
  std::atomic<bool> saveCustom_{false};
};

}  // namespace Settings
