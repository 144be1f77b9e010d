#pragma once
// What a test screen shows, as its constructor describes it: the model, two instruction lines,
// the commands of Start, Passed, Failed and Repeat, optionally a countdown with its three timer
// commands, and the screens of "Back" and "Next" (0: no such button). A template with any timer
// command is a timed one. It owns none of what it names; the buttons hold the commands.

#include "GuiKit/Commands/CGUICommand.h"
#include "Screens/Diagnostics/Commands/CKP4TestCommandBase.h"

namespace Diagnostics {

class CKP4LocalTestModelBase;

class CKP4TestScreenTemplate {
 public:
  using TimerPtr = SmartPtr::SharedPtr<CKP4TimerTickCommand>;

  CKP4TestScreenTemplate(CKP4LocalTestModelBase* model, const char* instruction1, const char* instruction2,
                         CGUICommandPtr start, CGUICommandPtr ok, CGUICommandPtr notOk, CGUICommandPtr repeat,
                         int backScreenId, int nextScreenId)
      : CKP4TestScreenTemplate(model, instruction1, instruction2, std::move(start), std::move(ok), std::move(notOk),
                               std::move(repeat), TimerPtr(), TimerPtr(), TimerPtr(), 0, backScreenId, nextScreenId) {}
  CKP4TestScreenTemplate(CKP4LocalTestModelBase* model, const char* instruction1, const char* instruction2,
                         CGUICommandPtr start, CGUICommandPtr ok, CGUICommandPtr notOk, CGUICommandPtr repeat,
                         TimerPtr timerStarted, TimerPtr timerTick, TimerPtr timerFinished, int timerSeconds,
                         int backScreenId, int nextScreenId)
      : model_(model),
        instruction1_(instruction1),
        instruction2_(instruction2),
        start_(std::move(start)),
        ok_(std::move(ok)),
        notOk_(std::move(notOk)),
        repeat_(std::move(repeat)),
        timerStarted_(std::move(timerStarted)),
        timerTick_(std::move(timerTick)),
        timerFinished_(std::move(timerFinished)),
        timerSeconds_(timerSeconds),
        nextScreenId_(nextScreenId),
        backScreenId_(backScreenId) {}
  virtual ~CKP4TestScreenTemplate() = default;

  CKP4LocalTestModelBase* GetModel() const { return model_; }
  const char* GetInstruction1() const { return instruction1_; }
  const char* GetInstruction2() const { return instruction2_; }
  const CGUICommandPtr& GetStartCommand() const { return start_; }
  const CGUICommandPtr& GetOKCommand() const { return ok_; }
  const CGUICommandPtr& GetNotOKCommand() const { return notOk_; }
  const CGUICommandPtr& GetRepeatCommand() const { return repeat_; }
  const TimerPtr& GetTimerStartedCommand() const { return timerStarted_; }
  const TimerPtr& GetTimerTickCommand() const { return timerTick_; }
  const TimerPtr& GetTimerFinishedCommand() const { return timerFinished_; }
  int GetTimerSeconds() const { return timerSeconds_; }
  int GetNextScreenId() const { return nextScreenId_; }
  int GetBackScreenId() const { return backScreenId_; }
  bool IsTimed() const { return timerStarted_ || timerTick_ || timerFinished_; }

 private:
  CKP4LocalTestModelBase* model_;
  const char* instruction1_;
  const char* instruction2_;
  CGUICommandPtr start_;
  CGUICommandPtr ok_;
  CGUICommandPtr notOk_;
  CGUICommandPtr repeat_;
  TimerPtr timerStarted_;
  TimerPtr timerTick_;
  TimerPtr timerFinished_;
  int timerSeconds_;
  int nextScreenId_;
  int backScreenId_;
};

}  // namespace Diagnostics
