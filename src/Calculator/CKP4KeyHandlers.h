#pragma once
// The calculator's key reactions, one stateless class per kind; which one a key runs at a given
// moment is decided by the HandlersSwitcher.

#include <map>
#include <memory>
#include <string>

#include "Calculator/CalculatorState.h"

namespace KP4Calculator {

class ICKP4KeyHandler {
 public:
  virtual ~ICKP4KeyHandler() = default;
  virtual void Handle(const std::wstring& key, CalculatorState& state) = 0;
};

using KeyHandlerPtr = std::shared_ptr<ICKP4KeyHandler>;
using HandlersMap = std::map<std::wstring, KeyHandlerPtr>;

// Types a key into a register: digits (16 characters at most), the sign and the point.
class CKP4Handler_Base : public ICKP4KeyHandler {
 public:
  virtual void EditValue(const std::wstring& key, CalculatorValue& value);
};

#define KP4_CALCULATOR_HANDLER(Name, Base)                                \
  class Name : public Base {                                              \
   public:                                                                \
    void Handle(const std::wstring& key, CalculatorState& state) override; \
  }

KP4_CALCULATOR_HANDLER(CKP4Handler_Value1, CKP4Handler_Base);
KP4_CALCULATOR_HANDLER(CKP4Handler_Value2, CKP4Handler_Base);
// A digit after a result starts a new calculation.
KP4_CALCULATOR_HANDLER(CKP4Handler_Value3, CKP4Handler_Base);
KP4_CALCULATOR_HANDLER(CKP4MemoryHandler_Value1, ICKP4KeyHandler);
KP4_CALCULATOR_HANDLER(CKP4MemoryHandler_Value2, ICKP4KeyHandler);
KP4_CALCULATOR_HANDLER(CKP4MemoryHandler_Circle, ICKP4KeyHandler);
KP4_CALCULATOR_HANDLER(CKP4MemoryHandler_Side1, ICKP4KeyHandler);
KP4_CALCULATOR_HANDLER(CKP4MemoryHandler_Side2, ICKP4KeyHandler);
KP4_CALCULATOR_HANDLER(CKP4MemoryHandler_Side3, ICKP4KeyHandler);
KP4_CALCULATOR_HANDLER(CKP4ClearHandler, ICKP4KeyHandler);
KP4_CALCULATOR_HANDLER(CKP4EqualityHandler, ICKP4KeyHandler);
// A second "=" repeats the operation on the result.
KP4_CALCULATOR_HANDLER(CKP4EqualityHandler_RepeatedCall, ICKP4KeyHandler);
KP4_CALCULATOR_HANDLER(CKP4EqualityHandler_Circle, ICKP4KeyHandler);
KP4_CALCULATOR_HANDLER(CKP4EqualityHandler_Side1, ICKP4KeyHandler);
KP4_CALCULATOR_HANDLER(CKP4EqualityHandler_Side2, ICKP4KeyHandler);
KP4_CALCULATOR_HANDLER(CKP4EqualityHandler_Side3, ICKP4KeyHandler);
// The operand moves to Value2 and Value1 describes the function.
KP4_CALCULATOR_HANDLER(CKP4OneParamFuncHandler, ICKP4KeyHandler);
KP4_CALCULATOR_HANDLER(CKP4OneParamFuncHandler_WithCount, CKP4OneParamFuncHandler);
// Finishes the pending operation and applies the function to its result.
KP4_CALCULATOR_HANDLER(CKP4OneParamFuncHandler_RepeatedCall, CKP4OneParamFuncHandler_WithCount);
KP4_CALCULATOR_HANDLER(CKP4TwoParamFuncHandler, ICKP4KeyHandler);
KP4_CALCULATOR_HANDLER(CKP4TwoParamFuncHandler_RepeatedCall, CKP4TwoParamFuncHandler);
KP4_CALCULATOR_HANDLER(CKP4ClearingOutputButtonsHandler, ICKP4KeyHandler);
KP4_CALCULATOR_HANDLER(CKP4MemoOutputButtonsHandler, ICKP4KeyHandler);
KP4_CALCULATOR_HANDLER(CKP4TriangleHandler_ClearStart, ICKP4KeyHandler);
// Value1 becomes the first side.
KP4_CALCULATOR_HANDLER(CKP4TriangleHandler_ContinueStart, ICKP4KeyHandler);
KP4_CALCULATOR_HANDLER(CKP4CircleHandler_ClearStart, ICKP4KeyHandler);
// Value1 is the radius: perimeter and area at once.
KP4_CALCULATOR_HANDLER(CKP4CircleHandler_ContinueStart, ICKP4KeyHandler);

#undef KP4_CALCULATOR_HANDLER

// Runs the handler registered for a key; keys without one are ignored.
class CKP4KeyHandlersManager {
 public:
  explicit CKP4KeyHandlersManager(const HandlersMap& handlers) : handlers_(handlers) {}
  virtual ~CKP4KeyHandlersManager() = default;
  virtual void Handle(const std::wstring& key, CalculatorState& state);

 private:
  const HandlersMap& handlers_;
};

}  // namespace KP4Calculator
