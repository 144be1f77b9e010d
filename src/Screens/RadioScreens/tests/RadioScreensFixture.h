#pragma once
// The radio screens in the settings screens' world (real settings model and catalogue over a
// temporary data folder) with a radio of the test's choosing that records what it was asked.

#include <mutex>
#include <string>
#include <vector>

#include "Core/Settings/SettingAccessors.h"
#include "Screens/RadioScreens/RadioDevice.h"
#include "Utils/Text/TextConversion.h"
#include "Screens/SettingsScreens/tests/SettingsScreensFixture.h"

class RecordingRadio : public RadioScreens::IRadioDevice {
 public:
  // The plain queries answer from the public fields and leave no entry in the call list.
  int GetModemType() override { return type; }
  int GetRadioTypeCode() override { return code; }
  double GetChannelSpacing() override { return spacing; }
  int GetRegionCode() override { return region; }
  RadioScreens::RadioLinkStatus GetLinkStatus() override { return link; }
  void ReturnToDataMode() override { Note("DATAMODE"); }
  void SetFrequency(const std::string& hz) override { Note("F" + hz); }
  bool IsSavingFrequency(int modemType) override {
    std::lock_guard<std::mutex> guard(lock_);
    // The mask keeps the index within the eight flags: types 1 and 4 have a flag each, while a
    // type 9 would share the flag of type 1.
    return saving_[modemType & 7];
  }
  void SetSavingFrequency(int modemType, bool on) override {
    std::lock_guard<std::mutex> guard(lock_);
    saving_[modemType & 7] = on;
  }
  bool StartScan(std::uint32_t start, std::uint32_t stop, std::uint32_t step) override {
    Note("SCAN " + std::to_string(start) + " " + std::to_string(stop) + " " + std::to_string(step));
    return true;
  }
  std::string ReadScanText() override {
    std::lock_guard<std::mutex> guard(lock_);
    std::string text;
    // The swap leaves scanText empty, so a text set by the test is handed over once and the next
    // read gets nothing.
    text.swap(scanText);
    return text;
  }
  void HoldForService() override { Note("HOLD"); }
  void SwitchToCommandMode() override { Note("COMMAND MODE"); }
  void EndScan(const std::function<bool()>& backOn) override {
    Note("END");
    // backOn is asked only after END is noted, so the list shows its answer after the end of the
    // sweep.
    Note(backOn() ? "ON" : "OFF");
  }

  std::vector<std::string> Calls() {
    std::lock_guard<std::mutex> guard(lock_);
    return calls_;
  }
  void Note(const std::string& call) {
    // The mutex is not recursive, so a method must not hold it when it calls Note.
    std::lock_guard<std::mutex> guard(lock_);
    calls_.push_back(call);
  }

  int type = 1;
  int code = 0;
  double spacing = 12.5;
  int region = 0;
  RadioScreens::RadioLinkStatus link;
  std::string scanText;

 private:
  std::mutex lock_;
  std::vector<std::string> calls_;
  bool saving_[8] = {};
};

class RadioScreensTest : public SettingsScreensTest {
 protected:
  void SetUp() override {
    SettingsScreensTest::SetUp();
    radio_ = std::make_shared<RecordingRadio>();
    RadioScreens::SetRadioDevice(radio_);
  }
  void TearDown() override {
    RadioScreens::SetRadioDevice(nullptr);
    SettingsScreensTest::TearDown();
  }
  void ShowFresh(int id) {
    // Going home first means that even the screen already on show is left and entered again.
    manager_->SwitchToScreen(kHome, nullptr, 0);
    RunUntilIdle();
    Show(id);
  }
  template <class T>
  T* Find(const std::string& automationId) {
    // Null stands for no current screen, for an unknown id and for an object of another type
    // alike.
    return Current() ? dynamic_cast<T*>(Current()->FindAutoTestObject(automationId)) : nullptr;
  }
  static void Set(const char* id, const wchar_t* value) { Settings::SetValue<std::wstring>(id, value, 2); }

  std::shared_ptr<RecordingRadio> radio_;
};
