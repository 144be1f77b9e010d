#pragma once
// Keeps the double-click mode of the click behaviours equal to its setting: the value is taken
// when the follower is made (at start) and again on every change notification, which may come
// from any thread (the mode is atomic). The reader is the program's setting accessor.

#include <functional>
#include <string>

#include "Settings/Interfaces/IObserverHandler.h"

class DoubleClickSettingFollower final : public Settings::IObjectObserver {
 public:
  static constexpr const char* kSettingId = "Stng/Common/DisplayAudio/DoubleClick";
  using Reader = std::function<bool(const std::string& id)>;

  DoubleClickSettingFollower(Settings::IObserverHandler& observers, Reader read);
  ~DoubleClickSettingFollower();
  DoubleClickSettingFollower(const DoubleClickSettingFollower&) = delete;
  DoubleClickSettingFollower& operator=(const DoubleClickSettingFollower&) = delete;

  void OnChanged(Settings::ISettingObject* object) override;

 private:
  Settings::IObserverHandler& observers_;
  Reader read_;
};
