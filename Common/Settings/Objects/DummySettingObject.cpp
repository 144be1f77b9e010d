/*
 * Provides one inert setting object, built at the first request and recognised afterwards by its
 * address, so a real setting with an empty value is not mistaken for it.
 */
#include "Settings/Objects/DummySettingObject.h"

#include "Settings/Objects/ValueTexts.h"

namespace Settings {
namespace {

class DummySettingObject final : public ISettingObject {
 public:
  void AddRef() override {}
  void Release() override {}
  const TObjectId<std::string>& GetId() const override { return id_; }
  int GetFlags() const override { return 0; }
  // Returned by reference, so the text has to outlive the call; a local empty string would dangle.
  const std::wstring& GetDefault() const override { return EmptyWideText(); }
  std::wstring GetValue() override { return std::wstring(); }
  void SetValue(const wchar_t*, int) override {}
  void SetEnabled(bool) override {}
  bool IsEnabled() override { return false; }
  void SetPersistent(bool) override {}
  bool IsPersistent() override { return false; }
  void ReloadValue() override {}
  int GetValueType() const override { return 0; }
  int GetUnitKind() const override { return 0; }

 private:
  const TObjectId<std::string> id_{};
};

// Never destroyed: handles to it may be dropped during static destruction.
DummySettingObject& Instance() {
  static DummySettingObject* const instance = new DummySettingObject();
  return *instance;
}

}  // namespace

SettingObjectPtr GetDummySettingObject() { return SettingObjectPtr(&Instance()); }

// Null gives false, as the instance's address is never null.
bool IsDummySettingObject(const ISettingObject* object) { return object == &Instance(); }

}  // namespace Settings
