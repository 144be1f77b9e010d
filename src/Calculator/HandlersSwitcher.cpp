/*
 * Decides what each key does next by rewriting a shared key-to-handler map after every key handled
 * without an error. CalculatorController drops disabled keys, lets the manager run the handler now
 * in the map, then tells the switcher the key and the ok flag. The switcher follows the input
 * through a mode, three flags and a count of triangle sides, and changes routes and button states
 * to match. A handler therefore always runs under the routes left by earlier keys.
 */
#include "Calculator/HandlersSwitcher.h"

namespace KP4Calculator {

// One instance of each handler, made once. Switching only swaps pointers in the map, and a handler
// can serve many keys because it holds no state.
struct HandlersSwitcher::Handlers {
  template <class T>
  static KeyHandlerPtr Make() {
    return std::make_shared<T>();
  }
  KeyHandlerPtr value1 = Make<CKP4Handler_Value1>(), value2 = Make<CKP4Handler_Value2>(),
                value3 = Make<CKP4Handler_Value3>();
  KeyHandlerPtr memoryValue1 = Make<CKP4MemoryHandler_Value1>(), memoryValue2 = Make<CKP4MemoryHandler_Value2>(),
                memoryCircle = Make<CKP4MemoryHandler_Circle>(), memorySide1 = Make<CKP4MemoryHandler_Side1>(),
                memorySide2 = Make<CKP4MemoryHandler_Side2>(), memorySide3 = Make<CKP4MemoryHandler_Side3>();
  KeyHandlerPtr clear = Make<CKP4ClearHandler>();
  KeyHandlerPtr equality = Make<CKP4EqualityHandler>(), equalityRepeated = Make<CKP4EqualityHandler_RepeatedCall>(),
                equalityCircle = Make<CKP4EqualityHandler_Circle>(), equalitySide1 = Make<CKP4EqualityHandler_Side1>(),
                equalitySide2 = Make<CKP4EqualityHandler_Side2>(), equalitySide3 = Make<CKP4EqualityHandler_Side3>();
  KeyHandlerPtr oneParam = Make<CKP4OneParamFuncHandler>(), oneParamCount = Make<CKP4OneParamFuncHandler_WithCount>(),
                oneParamRepeated = Make<CKP4OneParamFuncHandler_RepeatedCall>();
  KeyHandlerPtr twoParam = Make<CKP4TwoParamFuncHandler>(), twoParamRepeated = Make<CKP4TwoParamFuncHandler_RepeatedCall>();
  KeyHandlerPtr clearingOutput = Make<CKP4ClearingOutputButtonsHandler>(),
                memoOutput = Make<CKP4MemoOutputButtonsHandler>();
  KeyHandlerPtr triangleClear = Make<CKP4TriangleHandler_ClearStart>(),
                triangleContinue = Make<CKP4TriangleHandler_ContinueStart>();
  KeyHandlerPtr circleClear = Make<CKP4CircleHandler_ClearStart>(),
                circleContinue = Make<CKP4CircleHandler_ContinueStart>();
};

// Both references are kept, so the map and the buttons must outlive the switcher.
HandlersSwitcher::HandlersSwitcher(HandlersMap& handlers, ButtonStateMap& buttons)
    : handlers_(handlers), buttons_(buttons), all_(std::make_shared<Handlers>()) {
  InstallInitialHandlers();
}

void HandlersSwitcher::Route(const KeySet& keys, const KeyHandlerPtr& handler) {
  for (const std::wstring& key : keys) Route(key, handler);
}

// Gives every id in AllKeys a route, so no key is left without a handler after Reset clears the
// map.
void HandlersSwitcher::InstallInitialHandlers() {
  Route(DigitKeys(), all_->value1);
  Route(OneParamKeys(), all_->oneParam);
  Route(TwoParamKeys(), all_->twoParam);
  Route(L"=", all_->equality);
  Route(L"Memory", all_->memoryValue1);
  Route(L"Clear", all_->clear);
  Route(L"Value1", all_->clearingOutput);
  Route(L"Value2", all_->clearingOutput);
  Route(L"Value3", all_->memoOutput);
  Route(L"Triangle", all_->triangleClear);
  Route(L"Circle", all_->circleClear);
}

// Covers routes, buttons and flags only; the registers are in CalculatorState, which this class
// does not touch.
void HandlersSwitcher::Reset() {
  handlers_.clear();
  buttons_.ResetToInitial();
  InstallInitialHandlers();
  mode_ = kNormal;
  numberEntered_ = operationChosen_ = resultShown_ = false;
  triangleSide_ = 0;
}

// Ends input of the first operand. Memory now goes to the Value2 handler, and the task keys go
// back to their clearing start, which undoes the routes set while the first number was typed.
void HandlersSwitcher::FreezeFirstOperand() {
  numberEntered_ = operationChosen_ = true;
  buttons_.Set(L"Value1", true, false);
  buttons_.Set(L"=", true, true);
  Route(L"Memory", all_->memoryValue2);
  Route(L"Triangle", all_->triangleClear);
  Route(L"Circle", all_->circleClear);
}

void HandlersSwitcher::EnterSecondOperand() {
  // Otherwise the next digit would be taken for one typed after a result and cause a Reset.
  resultShown_ = false;
  buttons_.Set(L"Value2", true, true, kColourTyping);
  buttons_.Set(L"Value3", false, false);
  buttons_.Set(L"Memory", true, true);
  Route(DigitKeys(), all_->value2);
  Route(L"=", all_->equality);
}

// The next digit goes to the Value3 handler and, because resultShown_ is set, is followed by a
// Reset. "=" now repeats the operation.
void HandlersSwitcher::ShowResult() {
  resultShown_ = true;
  buttons_.Set(L"Value2", true, true, kColourFinished);
  buttons_.Set(L"Value3", true, true, kColourFinished);
  buttons_.Set(L"Memory", true, false);
  Route(DigitKeys(), all_->value3);
  Route(L"Value2", all_->memoOutput);
  Route(L"=", all_->equalityRepeated);
}

// Ends a circle or triangle task. Unlike after ShowResult, "=" is disabled, as there is no
// operation to repeat, and the mode is normal again so that the next digit is handled as after any
// result.
void HandlersSwitcher::ShowFinalResult() {
  resultShown_ = true;
  mode_ = kNormal;
  buttons_.Set(L"=", true, false);
  buttons_.Set(L"Value1", true, false);
  buttons_.Set(L"Value2", true, true, kColourFinished);
  buttons_.Set(L"Value3", true, true, kColourFinished);
  buttons_.Set(L"Memory", true, false);
  Route(DigitKeys(), all_->value3);
  Route(L"Value2", all_->memoOutput);
}

void HandlersSwitcher::ChainFunctions() {
  Route(OneParamKeys(), all_->oneParamRepeated);
  Route(TwoParamKeys(), all_->twoParamRepeated);
}

void HandlersSwitcher::LockTasks() {
  buttons_.Set(L"Triangle", true, false);
  buttons_.Set(L"Circle", true, false);
  buttons_.SetAll(OneParamKeys(), true, false);
  buttons_.SetAll(TwoParamKeys(), true, false);
}

void HandlersSwitcher::OnKeyHandled(const std::wstring& key, bool ok) {
  // Disables everything first and then enables "Clear", which is itself in AllKeys. The mode is
  // kept through the error, so each mode handles "Clear" itself; its handler must have set ok back
  // to true for that code to be reached.
  if (!ok) {
    buttons_.SetAll(AllKeys(), true, false);
    buttons_.Set(L"Clear", true, true);
    for (const wchar_t* display : {L"Value1", L"Value2", L"Value3"}) buttons_.Set(display, false, false);
    return;
  }
  switch (mode_) {
    case kTriangle:
      OnKeyInTriangleMode(key);
      break;
    case kCircle:
      OnKeyInCircleMode(key);
      break;
    default:
      OnKeyInNormalMode(key);
      break;
  }
}

void HandlersSwitcher::OnKeyInNormalMode(const std::wstring& key) {
  if (Contains(DigitKeys(), key)) {
    // Only the first number changes these routes: function and task keys can then use it as their
    // operand. Digits of a second operand leave them alone.
    if (!operationChosen_) {
      numberEntered_ = true;
      Route(OneParamKeys(), all_->oneParamCount);
      Route(L"Triangle", all_->triangleContinue);
      Route(L"Circle", all_->circleContinue);
    }
    if (resultShown_) Reset();
  } else if (Contains(OneParamKeys(), key)) {
    // Tested before FreezeFirstOperand sets the flag. "9" then "Square root" shows a result at
    // once; "Square root" pressed first waits for its operand in Value2.
    if (numberEntered_) {
      ShowResult();
    } else {
      EnterSecondOperand();
    }
    FreezeFirstOperand();
    ChainFunctions();
    // Needed after "Memory", which disables the digits when it supplies the first operand.
    buttons_.SetAll(DigitKeys(), true, true);
  } else if (Contains(TwoParamKeys(), key)) {
    FreezeFirstOperand();
    EnterSecondOperand();
    ChainFunctions();
    buttons_.SetAll(DigitKeys(), true, true);
    // Has to follow FreezeFirstOperand, which disables Value1; here it still holds a number and
    // stays usable.
    buttons_.Set(L"Value1", true, true, kColourFinished);
    Route(L"Value1", all_->memoOutput);
  } else if (key == L"=") {
    if (operationChosen_) ShowResult();
  } else if (key == L"Clear") {
    Reset();
  } else if (key == L"Circle") {
    // The same condition that decided which circle handler has just run: the clearing one without
    // a usable first number, the continuing one with it.
    if (!numberEntered_ || operationChosen_) {
      Reset();
      FreezeFirstOperand();
      EnterSecondOperand();
      LockTasks();
      // The task's routes come after the two calls above, which send "=" and "Memory" to the
      // ordinary handlers; the mode comes after Reset, which sets it to normal.
      Route(L"=", all_->equalityCircle);
      Route(L"Memory", all_->memoryCircle);
      mode_ = kCircle;
    } else {
      // The radius was Value1 and the result is shown: the task is done, so the next digit
      // starts a new calculation as after any result.
      ShowFinalResult();
      LockTasks();
    }
  } else if (key == L"Triangle") {
    // Saved because Reset clears both flags.
    const bool entered = numberEntered_;
    const bool chosen = operationChosen_;
    Reset();
    FreezeFirstOperand();
    EnterSecondOperand();
    if (!entered || chosen) {
      Route(L"=", all_->equalitySide1);
      Route(L"Memory", all_->memorySide1);
    } else {
      // The number already typed was taken as side 1, so input goes on with side 2.
      triangleSide_ = 1;
      Route(L"=", all_->equalitySide2);
      Route(L"Memory", all_->memorySide2);
    }
    LockTasks();
    mode_ = kTriangle;
  } else if (key == L"Memory") {
    // With an operation pending, the recalled number completes it and the result is shown.
    // Otherwise it becomes the first operand, and the digits are disabled so that nothing is
    // appended to it.
    if (operationChosen_) {
      ShowResult();
    } else {
      Route(L"Triangle", all_->triangleContinue);
      Route(L"Circle", all_->circleContinue);
      buttons_.SetAll(DigitKeys(), true, false);
      numberEntered_ = true;
      Route(OneParamKeys(), all_->oneParamCount);
    }
  }
}

// triangleSide_ counts the sides accepted so far, and "=" and "Memory" each accept one, so both
// routes move on together. Started empty, the task needs three such keys (0, 1, 2, 3); started
// from a typed number, it begins at 1 and needs two.
void HandlersSwitcher::OnKeyInTriangleMode(const std::wstring& key) {
  if (key == L"=" || key == L"Memory") {
    if (triangleSide_ == 0) {
      Route(L"=", all_->equalitySide2);
      triangleSide_ = 1;
      Route(L"Memory", all_->memorySide2);
    } else if (triangleSide_ == 1) {
      Route(L"=", all_->equalitySide3);
      triangleSide_ = 2;
      Route(L"Memory", all_->memorySide3);
    } else if (triangleSide_ == 2) {
      triangleSide_ = 3;
      ShowFinalResult();
    }
  } else if (key == L"Clear") {
    Reset();
  }
}

// A circle needs one number, so the first "=" or "Memory" finishes the task.
void HandlersSwitcher::OnKeyInCircleMode(const std::wstring& key) {
  if (key == L"=" || key == L"Memory") {
    ShowFinalResult();
  } else if (key == L"Clear") {
    Reset();
  }
}

// The manager refers to the same map the switcher rewrites, so it sees new routes without being
// told. handlers_ must be constructed before switcher_, whose constructor fills it.
CalculatorController::CalculatorController(ButtonStateMap& buttons)
    : buttons_(buttons), manager_(handlers_), switcher_(handlers_, buttons) {}

void CalculatorController::ProcessKey(const std::wstring& key, CalculatorState& state) {
  // Keys also arrive from automation, past the greyed-out buttons; a disabled key must not act
  // (a digit would otherwise end the error state without "Clear").
  if (!buttons_.Get(key).enabled) return;
  // The handler runs first, since the switcher needs the resulting ok and may replace this key's
  // route. In 7 + 2 =, it is the "+" that sends the 2 to the Value2 handler.
  manager_.Handle(key, state);
  switcher_.OnKeyHandled(key, state.ok);
}

}  // namespace KP4Calculator
