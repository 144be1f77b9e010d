#pragma once
// A main window over the kit harness with the default theme, and a screen manager stand-in that
// serves one screen (a composite that records its key handlers).

#include <string>
#include <vector>

#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/Window/CKP4Window.h"
#include "GuiKit/tests/KitTestSupport.h"

class RecordingScreen : public CGUICompositeObject, public IKeyScreen {
 public:
  RecordingScreen(CGUICompositeObject* parent, std::vector<std::string>* log)
      : CGUICompositeObject(parent, 0, 40, 800, 380), log_(log) {}

  int OnKeyDown(int key) override { return Note("down", key, downAnswer); }
  int OnKeyUp(int key) override { return Note("up", key, 1); }
  int OnKeyLongPress(int key) override { return Note("long", key, longAnswer); }

  int downAnswer = 1;
  int longAnswer = 1;
  bool throwOnDown = false;

 private:
  int Note(const char* what, int key, int answer) {
    log_->push_back(std::string(what) + " " + std::to_string(key));
    if (throwOnDown && std::string(what) == "down") throw std::runtime_error("screen failed");
    return answer;
  }
  std::vector<std::string>* log_;
};

class FakeHost : public IMainWindowHost {
 public:
  void SetMainWindow(CKP4Window* window) override {
    log.push_back(window ? "window set" : "window cleared");
    this->window = window;
  }
  bool AnimationStep(const float&) override {
    ++animationSteps;
    return false;
  }
  CGUICompositeObject* GetCurrentScreenObject() override { return screen; }
  IKeyScreen* GetCurrentKeyScreen() override { return screen; }

  CKP4Window* window = nullptr;
  RecordingScreen* screen = nullptr;
  int animationSteps = 0;
  std::vector<std::string> log;
};

class WindowTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    SetMainWindowHost(&host_);
    window_ = new CKP4Window(root_.get(), DefaultStyle());
    // No settings model here: the policy the program's default setting gives.
    window_->SetNavigationMode(Navigation::kNearestObject);
    host_.screen = new RecordingScreen(window_, &keys_);
  }
  void TearDown() override {
    root_->RemoveObject(window_);
    delete window_;
    SetMainWindowHost(nullptr);
    KitTest::TearDown();
  }

  FakeHost host_;
  std::vector<std::string> keys_;
  CKP4Window* window_ = nullptr;
};

// A command that writes its name into a shared log.
class NamedCommand : public CGUICommand {
 public:
  NamedCommand(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  void Do() override { log_->push_back(name_); }

 private:
  std::vector<std::string>* log_;
  std::string name_;
};
