#pragma once
// One choice of an enumerated setting, itself a setting: it reads "on" while its parent holds
// the item's name, and writing "on" selects it in the parent. It has no value and no lock of its
// own; every value operation asks the object loader for the parent afresh. The parent is the one
// its creator names, never the id cut at a "/" (item names may contain "/").

#include <string>

#include <boost/noncopyable.hpp>

#include "Settings/Objects/BaseSettingObject.h"

namespace Settings {

class BasicEnumeratorClass : public BaseSettingObject, private boost::noncopyable {
 public:
  BasicEnumeratorClass(const std::string& parentId, const wchar_t* itemName);
  ~BasicEnumeratorClass() override;

  const std::wstring& GetDefault() const override;
  std::wstring GetValue() override;
  void SetValue(const wchar_t* text, int mode) override;
  bool IsEnabled() override;
  void ReloadValue() override;
  bool HasParent() const override;
  const std::string& GetParentId() const override;

  const std::wstring& GetItemName() const { return itemName_; }

 private:
  SettingObjectPtr Parent() const;

  std::wstring itemName_;
  std::string parentId_;
};

}  // namespace Settings
