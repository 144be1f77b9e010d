#pragma once
// The calculator's key routing: after every key it decides which handler each key runs next and
// how the keys and displays look (normal, triangle and circle modes, the error layout).

#include <memory>
#include <string>

#include "Calculator/ButtonStateMap.h"
#include "Calculator/CKP4KeyHandlers.h"

namespace KP4Calculator {

class HandlersSwitcher {
 public:
  enum Mode : int { kNormal = 0, kTriangle = 1, kCircle = 2 };

  HandlersSwitcher(HandlersMap& handlers, ButtonStateMap& buttons);

  void OnKeyHandled(const std::wstring& key, bool ok);
  // The initial routing and look; the calculator state itself is reset by the handlers.
  void Reset();

  int GetMode() const { return mode_; }
  int GetTriangleSide() const { return triangleSide_; }

 private:
  struct Handlers;

  void InstallInitialHandlers();
  void Route(const std::wstring& key, const KeyHandlerPtr& handler) { handlers_[key] = handler; }
  void Route(const KeySet& keys, const KeyHandlerPtr& handler);
  void OnKeyInNormalMode(const std::wstring& key);
  void OnKeyInTriangleMode(const std::wstring& key);
  void OnKeyInCircleMode(const std::wstring& key);
  void FreezeFirstOperand();
  void EnterSecondOperand();
  void ShowResult();
  void ShowFinalResult();
  void ChainFunctions();
  void LockTasks();

  HandlersMap& handlers_;
  ButtonStateMap& buttons_;
  std::shared_ptr<Handlers> all_;
  int mode_ = kNormal;
  bool numberEntered_ = false;
  bool operationChosen_ = false;
  bool resultShown_ = false;
  int triangleSide_ = 0;
};

// Runs a key through its handler, then through the routing; keys greyed out are ignored.
class CalculatorController {
 public:
  explicit CalculatorController(ButtonStateMap& buttons);
  void ProcessKey(const std::wstring& key, CalculatorState& state);
  const HandlersSwitcher& GetSwitcher() const { return switcher_; }

 private:
  ButtonStateMap& buttons_;
  HandlersMap handlers_;
  CKP4KeyHandlersManager manager_;
  HandlersSwitcher switcher_;
};

}  // namespace KP4Calculator
