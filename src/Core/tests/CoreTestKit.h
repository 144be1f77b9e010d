#pragma once
// The real settings model with the catalogue over temporary folder roots, a translator that
// records what it was asked, and an audio output that records what it played.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Audio/AudioOutput.h"
#include "Core/Text/Translation.h"
#include "Core/Time/ProgramTimeZone.h"
#include "Quillet/Quillet.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Core/Media/MediaErrors.h"
#include "Utils/Time/WallClock.h"
#include "Utils/tests/Paths/TempRoots.h"

namespace CoreTest {

class RecordingAudio : public Core::IAudioOutput {
 public:
  void PlaySnd(const std::wstring& path) override {
    std::lock_guard<std::mutex> guard(lock_);
    played_.push_back(path);
  }
  void PlaySndNoStop(const std::wstring& path) override {
    std::lock_guard<std::mutex> guard(lock_);
    played_.push_back(L"(to the end) " + path);
  }
  void SetVolume(int percent) override {
    std::lock_guard<std::mutex> guard(lock_);
    volumes_.push_back(percent);
  }
  std::vector<std::wstring> Played() {
    std::lock_guard<std::mutex> guard(lock_);
    return played_;
  }
  std::vector<int> Volumes() {
    std::lock_guard<std::mutex> guard(lock_);
    return volumes_;
  }

 private:
  std::mutex lock_;
  std::vector<std::wstring> played_;
  std::vector<int> volumes_;
};

// Translations are "[context]text", so a test sees what went through the translator.
class CoreSettingsTest : public TestSupport::TempRootsTest {
 protected:
  void SetUp() override {
    TempRootsTest::SetUp();
    Set("YQ_DATA_DIR", Host("data"));
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    quickTasks.reset(new Util::CommandHandler(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit));
    Settings::SetupSettingsModel(
        quickTasks.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    Core::SetTranslator([this](const std::wstring& text, const std::wstring& context) {
      std::lock_guard<std::mutex> guard(translatedLock);
      translated.push_back(context + L"|" + text);
      return L"[" + context + L"]" + text;
    });
    Core::SetAudioOutput(&audio);
  }
  void TearDown() override {
    Core::SetAudioOutput(nullptr);
    Core::SetTranslator(nullptr);
    Core::ClearTimeZoneInformation();
    Settings::CloseSettingsModel();
    quickTasks.reset();
    TempRootsTest::TearDown();
  }

  std::unique_ptr<Util::CommandHandler> quickTasks;
  RecordingAudio audio;
  std::mutex translatedLock;
  std::vector<std::wstring> translated;
};

// The wall clock stands at 2026-03-08 14:05:09 UTC and the program's zone is UTC, so file names
// do not depend on the host; collected media errors are kept.
class FixedClockTest : public CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    Util::SetWallClockSource([] { return std::int64_t{1772978709000}; });
    TIME_ZONE_INFORMATION utc{};
    Core::SetTimeZoneInformation(utc);
    Core::SetErrorCollector([this](int code) { errors.push_back(code); });
  }
  void TearDown() override {
    Core::SetErrorCollector(nullptr);
    Util::SetWallClockSource(nullptr);
    CoreSettingsTest::TearDown();
  }
  std::vector<int> errors;
};

}  // namespace CoreTest
