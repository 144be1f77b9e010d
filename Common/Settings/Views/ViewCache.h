#pragma once
// The cached views of the view model: per id, one view per kind (the view's own GetKind).

#include <map>
#include <mutex>
#include <string>

#include "Settings/Interfaces/ISettingViewModel.h"

namespace Settings {

class ViewCache {
 public:
  using KindMap = std::map<int, SettingViewPtr>;

  SettingViewPtr Find(const std::string& id, int kind);
  // Copies the id's views; false when the id has none.
  bool GetAll(const std::string& id, KindMap& copy);
  // Stores the view under its kind, replacing a view of that kind.
  void Add(const std::string& id, const SettingViewPtr& view);
  void Clear();

 private:
  std::mutex lock_;
  std::map<std::string, KindMap> views_;
};

}  // namespace Settings
