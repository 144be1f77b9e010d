#pragma once
// The base of every setting mapper: a command that applies the values of its input settings to a
// device or to a part of the application. A fresh instance serves one run: the mapper factory
// makes it with its inputs, the mapper model runs it at once or posts it to the quick-task queue,
// and it is destroyed after the run. A queued mapper reads its inputs when it runs, not when it
// was queued.

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "Settings/Interfaces/ISettingObject.h"
#include "Utils/Commands/AbstractCommand.h"

namespace Settings {

class ISettingObjectModel;

// The settings model as mappers reach it; empty once the model is gone, so a mapper still queued
// then finds no model instead of a destroyed one.
class MapperModelLink {
 public:
  explicit MapperModelLink(ISettingObjectModel* model) : model_(model) {}
  ISettingObjectModel* Get() const { return model_.load(); }
  void Disconnect() { model_.store(nullptr); }

 private:
  std::atomic<ISettingObjectModel*> model_;
};

class SettingMapper : public Util::AbstractCommand {
 public:
  SettingMapper();
  ~SettingMapper() override;

  // The ids of the inputs joined with ", "; mappers return a name of their own.
  std::string GetName() const override;

  // A new reference to the input at index, or null past the last input.
  SettingObjectPtr GetSetting(unsigned index) const;
  void AddSetting(SettingObjectPtr setting);
  void SetSettings(const std::vector<SettingObjectPtr>& settings);

  bool IsQueued() const { return queued_; }
  void SetQueued(bool queued) { queued_ = queued; }

  // The model through which the mapper reads or writes further settings; null once it is gone.
  ISettingObjectModel* GetModel() const;
  void SetModel(const std::shared_ptr<MapperModelLink>& model) { model_ = model; }

 private:
  std::vector<SettingObjectPtr> inputs_;
  bool queued_ = true;
  std::shared_ptr<MapperModelLink> model_;
};

// The creator of a mapper class: `factory->Register(id, attributes, &CreateMapper<MyMapper>)`.
template <class Mapper>
SettingMapper* CreateMapper() {
  return new Mapper();
}

}  // namespace Settings
