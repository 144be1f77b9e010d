#pragma once
// What one update module is doing, as the update-now model keeps it for the screens: the action,
// whether it has finished (return code 1), and the errors it reported for that action. Every
// change ends with the state's change report. No lock of its own: the model's lock guards it.

#include <cstdint>
#include <string>
#include <vector>

class UpdateServiceClient;
class WQKP4SoftwareManager;
namespace Modules {
namespace UpdateSoftware {
class WQKP4UpdateManager;
}
}  // namespace Modules

// A drive the update manager found too small, and by how much.
struct DriveLack {
  std::wstring drive;
  std::int64_t lackSize = 0;
  // "Drive definition:<drive>\nlack size:<size>\n".
  std::wstring Text() const;
};

template <class Module>
struct ModuleState_traits;
template <>
struct ModuleState_traits<UpdateServiceClient> {
  static constexpr int kModuleType = 1;
  using TError = std::wstring;
};
template <>
struct ModuleState_traits<WQKP4SoftwareManager> {
  static constexpr int kModuleType = 4;
  using TError = std::wstring;
};
template <>
struct ModuleState_traits<Modules::UpdateSoftware::WQKP4UpdateManager> {
  static constexpr int kModuleType = 7;
  using TError = DriveLack;
};

template <class Module>
class TModuleState {
 public:
  using TError = typename ModuleState_traits<Module>::TError;

  TModuleState() : moduleType(ModuleState_traits<Module>::kModuleType) {
    SetAction(0, true);
    SetReturnCode(1);
  }
  virtual ~TModuleState() = default;
  TModuleState(const TModuleState&) = delete;
  TModuleState& operator=(const TModuleState&) = delete;

  virtual void Reset() {
    ClearErrors();
    Notify();
  }
  virtual void Notify() {}

  void ClearErrors() {
    errors.clear();
    Notify();
  }
  // A new action (with `resetOnChange`) starts from a reset state.
  void SetAction(int newAction, bool resetOnChange) {
    if (newAction != action && resetOnChange) Reset();
    action = newAction;
    Notify();
  }
  void SetReturnCode(int code) {
    returnCode = code;
    Notify();
  }
  void AddError(const TError& error) {
    errors.push_back(error);
    Notify();
  }
  bool IsFinished() const { return returnCode == 1; }

  int action = 0;
  int returnCode = 0;
  std::vector<TError> errors;
  const int moduleType;
};
