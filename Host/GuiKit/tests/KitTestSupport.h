#pragma once
// A small kit world for tests: a recording graphics wrapper, the window input media over a
// scripted source, a manual clock, a captured trace and an 800 x 480 root whose loop turns do
// not wait.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Core/CGUITrace.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/Input/CGUIInputWindows.h"
#include "GuiKit/Input/ScriptedEventSource.h"
#include "GuiKit/Loop/CGUI.h"
#include "GuiKit/TestSupport/CGfxWrapRecorder.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/Timers/IKitClock.h"

// Virtual-key codes of the kit's key events, as the tests send them.
inline constexpr unsigned VK_RETURN = 0x0D, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28;

class TraceCapture : public ITraceObserver {
 public:
  void Write(const std::string& entry) override {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.push_back(entry);
  }
  std::vector<std::string> Entries() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> entries_;
};

// A command that counts how often it ran.
class CountingCommand : public CGUICommand {
 public:
  explicit CountingCommand(int* runs) : runs_(runs) {}
  void Do() override { ++*runs_; }

 private:
  int* runs_;
};

// What every kit fixture shares: the window input media over a scripted source, a manual clock,
// a captured trace and an 800 x 480 root whose loop turns do not wait. A fixture puts its
// graphics wrapper in place before StartKitWorld and removes it after StopKitWorld.
class KitWorldTest : public ::testing::Test {
 protected:
  void StartKitWorld() {
    auto source = std::make_unique<ScriptedEventSource>();
    source_ = source.get();
    CGUIInputMedia::SetInstance(new CGUIInputWindows(nullptr, std::move(source)));
    CGUITimer::Instance().SetClock(&clock_);
    trace_ = std::make_shared<TraceCapture>();
    CGUITrace::Instance().AddObserver(trace_);
    root_ = std::make_unique<CGUI>(0, 0, 800, 480, 5);
    root_->SetMaxWaitMs(0);
  }

  void StopKitWorld() {
    root_.reset();
    CGUICommandHandler::Instance().RemoveAllCommands();
    CGUITimer::Instance().SetClock(nullptr);
    CGUITrace::Instance().RemoveObserver(trace_);
    CGUIInputMedia::DeleteInstance();
  }

  ScriptedEventSource* source_ = nullptr;
  ManualKitClock clock_;
  std::shared_ptr<TraceCapture> trace_;
  std::unique_ptr<CGUI> root_;
};

class KitTest : public KitWorldTest {
 protected:
  void SetUp() override {
    gfx_ = new CGfxWrapRecorder(800, 480);
    CGfxWrap::SetInstance(gfx_);
    StartKitWorld();
  }

  void TearDown() override {
    StopKitWorld();
    CGfxWrap::DeleteInstance();
    CGUIFocus::SetFocussedObject(nullptr);
  }

  void Step(int turns = 1) {
    for (int i = 0; i < turns; ++i) root_->RunOnce();
  }
  // Turns until the scripted input and the command queue are empty.
  void RunUntilIdle() {
    for (int i = 0;
         i < 100 && (source_->GetPendingCount() > 0 || CGUICommandHandler::Instance().HasPendingCommands());
         ++i) {
      root_->RunOnce();
    }
  }

  CGfxWrapRecorder* gfx_ = nullptr;
};

// An object that writes each handler call into a shared log and answers from a switch.
class LoggingObject : public CGUICompositeObject {
 public:
  LoggingObject(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value w, eC_Value h, std::string name,
                std::vector<std::string>* log)
      : CGUICompositeObject(parent, x, y, w, h), name_(std::move(name)), log_(log) {}

  bool consume = false;
  bool consumeUserEvents = false;
  bool logDraws = false;

  bool DoClick(eC_Value x, eC_Value y) override { return Note("Click", x, y); }
  bool DoButtonDown(eC_Value x, eC_Value y) override { return Note("Down", x, y); }
  bool DoButtonUp(eC_Value x, eC_Value y) override { return Note("Up", x, y); }
  bool DoDoubleClick(eC_Value x, eC_Value y) override { return Note("Double", x, y); }
  bool DoDrag(eC_Value dx, eC_Value dy, eC_Value x, eC_Value y) override {
    log_->push_back(name_ + ".Drag " + FormatRecordedValue(dx) + " " + FormatRecordedValue(dy) + " " +
                    FormatRecordedValue(x) + " " + FormatRecordedValue(y));
    return consume;
  }
  bool DoStepUp() override { return Note("StepUp"); }
  bool DoStepDown() override { return Note("StepDown"); }
  bool DoMouseEnter(eC_Value, eC_Value) override { return Note("Enter"); }
  bool DoMouseLeave(eC_Value, eC_Value) override { return Note("Leave"); }
  bool DoUserEvent(const CGUIEvent& e) override {
    log_->push_back(name_ + ".User " + std::to_string(e.GetType()));
    return consumeUserEvents;
  }
  void GetFocus() override {
    log_->push_back(name_ + ".GetFocus");
    CGUICompositeObject::GetFocus();
  }
  void LoseFocus(CGUIObject* next) override {
    log_->push_back(name_ + ".LoseFocus");
    CGUICompositeObject::LoseFocus(next);
  }
  bool DoDraw() override { return logDraws && Note("Draw"); }
  bool DoPostDraw() override { return logDraws && Note("PostDraw"); }
  void DoAnimate(const eC_Value& tick) override {
    log_->push_back(name_ + ".Animate " + FormatRecordedValue(tick));
  }

 private:
  bool Note(const char* what) {
    log_->push_back(name_ + "." + what);
    return consume;
  }
  bool Note(const char* what, eC_Value x, eC_Value y) {
    log_->push_back(name_ + "." + what + " " + FormatRecordedValue(x) + " " + FormatRecordedValue(y));
    return consume;
  }

  std::string name_;
  std::vector<std::string>* log_;
};
