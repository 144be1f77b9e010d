#pragma once
// The engine's surroundings for tests: settings texts in a map, the messages and screen switches
// recorded in order, a data folder of the test's choice.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Surface/SurfaceEnvironment.h"

namespace SurfaceTest {

// A folder of the test's own, removed with everything in it.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    char name[] = "/tmp/surfacetestXXXXXX";
    path = mkdtemp(name);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
};

class FakeEnvironment : public ISurfaceEnvironment {
 public:
  std::map<std::string, std::wstring> values;
  std::map<std::string, std::wstring> pending;
  std::vector<std::string> messages;
  int commits = 0;
  std::wstring folder;
  std::wstring GetText(const std::string& id) override { return values[id]; }
  void SetText(const std::string& id, const std::wstring& text, bool deferred) override {
    (deferred ? pending : values)[id] = text;
  }
  void Commit() override {
    for (const auto& kv : pending) values[kv.first] = kv.second;
    pending.clear();
    ++commits;
  }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  std::wstring DataFolder() override { return folder; }
};

// Every call as one line; a question keeps its answers for the test to choose.
struct ScreensRecorder : ISurfaceScreens {
  std::vector<std::string> calls;
  std::function<void()> no, yes;
  void ShowMessage(const std::string& text) override { calls.push_back("message " + text); }
  void ShowMessageThenSwitch(const std::string& text, int screen, int mode) override {
    calls.push_back("message " + text + " then " + std::to_string(screen) + "," + std::to_string(mode));
  }
  void AskYesNo(const std::string& text, std::function<void()> onNo, std::function<void()> onYes) override {
    calls.push_back("ask " + text);
    no = std::move(onNo);
    yes = std::move(onYes);
  }
  void SwitchToScreen(int screen, int mode) override {
    calls.push_back("switch " + std::to_string(screen) + "," + std::to_string(mode));
  }
};

struct PanelRecorder : ISurfacePanel {
  std::vector<std::pair<int, int>> states;
  void SetButtonState(int button, int state) override { states.emplace_back(button, state); }
};

}  // namespace SurfaceTest
