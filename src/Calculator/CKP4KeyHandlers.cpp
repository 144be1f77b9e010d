#include "Calculator/CKP4KeyHandlers.h"

#include "Calculator/CalculatorKeys.h"

namespace KP4Calculator {
namespace {

constexpr std::size_t kMaxTextLength = 16;

bool IsDigit(const std::wstring& key) { return key.size() == 1 && key[0] >= L'0' && key[0] <= L'9'; }

void DescribeFunction(const std::wstring& key, CalculatorState& state) {
  static const std::map<std::wstring, std::wstring> descriptions{
      {L"Square root", L"Square root of"}, {L"Square", L"Square of"},   {L"Cube", L"Cube of"},
      {L"sin", L"Sine of"},                {L"asin", L"Arc sine of"},   {L"log", L"Logarithm of"},
      {L"cos", L"Cosine of"},              {L"acos", L"Arc cosine of"}, {L"tan", L"Tangent of"},
      {L"atan", L"Arc tangent of"}};
  if (key == L"1/x") {
    state.value1.text = L" 1";
    state.caption1 = L"/";
    return;
  }
  const auto found = descriptions.find(key);
  if (found != descriptions.end()) state.value1.text = found->second;
}

// The register a display key names; any other key names Value1.
CalculatorValue& Register(const std::wstring& key, CalculatorState& state) {
  if (key == L"Value2") return state.value2;
  if (key == L"Value3") return state.value3;
  return state.value1;
}

// The result of the pending operation becomes the first operand of the next one.
bool ChainOnResult(CalculatorState& state) {
  state.Calculate();
  if (!state.ok) return false;
  const CalculatorValue result = state.value3;
  state.ResetAll();
  state.value1 = result;
  return true;
}

}  // namespace

void CKP4Handler_Base::EditValue(const std::wstring& key, CalculatorValue& value) {
  std::wstring& text = value.text;
  if (!IsDigit(key)) {
    if (key == L"+/-") {
      if (text.empty()) text = L" ";
      text[0] = text[0] != L' ' ? L' ' : L'-';
    } else if (key == L".") {
      if (text.find(L'.') == std::wstring::npos) text += L'.';
    }
    return;
  }
  if (text.size() >= kMaxTextLength) return;
  if (text.size() == 2 && text[1] == L'0') {
    text[1] = key[0];
  } else {
    text += key;
  }
}

void CKP4Handler_Value1::Handle(const std::wstring& key, CalculatorState& state) { EditValue(key, state.value1); }
void CKP4Handler_Value2::Handle(const std::wstring& key, CalculatorState& state) { EditValue(key, state.value2); }
void CKP4Handler_Value3::Handle(const std::wstring& key, CalculatorState& state) {
  state.ResetAll();
  EditValue(key, state.value1);
}

void CKP4MemoryHandler_Value1::Handle(const std::wstring&, CalculatorState& state) { state.value1 = state.memory; }
void CKP4MemoryHandler_Value2::Handle(const std::wstring&, CalculatorState& state) {
  state.value2 = state.memory;
  state.Calculate();
}
void CKP4MemoryHandler_Circle::Handle(const std::wstring&, CalculatorState& state) {
  state.value2 = state.memory;
  state.CalculateCircle();
}
void CKP4MemoryHandler_Side1::Handle(const std::wstring&, CalculatorState& state) {
  state.value2 = state.memory;
  state.AcceptTriangleSide1();
}
void CKP4MemoryHandler_Side2::Handle(const std::wstring&, CalculatorState& state) {
  state.value2 = state.memory;
  state.AcceptTriangleSide2();
}
void CKP4MemoryHandler_Side3::Handle(const std::wstring&, CalculatorState& state) {
  state.value2 = state.memory;
  state.AcceptTriangleSide3();
}

void CKP4ClearHandler::Handle(const std::wstring&, CalculatorState& state) { state.ResetAll(); }
void CKP4EqualityHandler::Handle(const std::wstring&, CalculatorState& state) { state.Calculate(); }
void CKP4EqualityHandler_RepeatedCall::Handle(const std::wstring&, CalculatorState& state) {
  if (Contains(TwoParamKeys(), state.operation)) {
    state.value1 = state.value3;
  } else {
    state.value2 = state.value3;
  }
  state.Calculate();
}
void CKP4EqualityHandler_Circle::Handle(const std::wstring&, CalculatorState& state) { state.CalculateCircle(); }
void CKP4EqualityHandler_Side1::Handle(const std::wstring&, CalculatorState& state) { state.AcceptTriangleSide1(); }
void CKP4EqualityHandler_Side2::Handle(const std::wstring&, CalculatorState& state) { state.AcceptTriangleSide2(); }
void CKP4EqualityHandler_Side3::Handle(const std::wstring&, CalculatorState& state) { state.AcceptTriangleSide3(); }

void CKP4OneParamFuncHandler::Handle(const std::wstring& key, CalculatorState& state) {
  state.value2 = state.value1;
  DescribeFunction(key, state);
  state.operation = key;
}
void CKP4OneParamFuncHandler_WithCount::Handle(const std::wstring& key, CalculatorState& state) {
  CKP4OneParamFuncHandler::Handle(key, state);
  state.Calculate();
}
void CKP4OneParamFuncHandler_RepeatedCall::Handle(const std::wstring& key, CalculatorState& state) {
  if (ChainOnResult(state)) CKP4OneParamFuncHandler_WithCount::Handle(key, state);
}

void CKP4TwoParamFuncHandler::Handle(const std::wstring& key, CalculatorState& state) {
  state.caption1 = key;
  state.operation = key;
}
void CKP4TwoParamFuncHandler_RepeatedCall::Handle(const std::wstring& key, CalculatorState& state) {
  if (ChainOnResult(state)) CKP4TwoParamFuncHandler::Handle(key, state);
}

void CKP4ClearingOutputButtonsHandler::Handle(const std::wstring& key, CalculatorState& state) {
  Register(key, state).Reset();
}
void CKP4MemoOutputButtonsHandler::Handle(const std::wstring& key, CalculatorState& state) {
  state.memory = Register(key, state);
}

void CKP4TriangleHandler_ClearStart::Handle(const std::wstring&, CalculatorState& state) {
  state.ResetAll();
  state.value1.text = L"Triangle side 1";
  state.equalsCaption = L"Next\nside";
}
void CKP4TriangleHandler_ContinueStart::Handle(const std::wstring&, CalculatorState& state) {
  const CalculatorValue first = state.value1;
  state.ResetAll();
  state.equalsCaption = L"Next\nside";
  state.value2 = first;
  state.AcceptTriangleSide1();
}
void CKP4CircleHandler_ClearStart::Handle(const std::wstring&, CalculatorState& state) {
  state.ResetAll();
  state.value1.text = L"Radius";
}
void CKP4CircleHandler_ContinueStart::Handle(const std::wstring&, CalculatorState& state) {
  const CalculatorValue radius = state.value1;
  state.ResetAll();
  state.value2 = radius;
  state.CalculateCircle();
}

void CKP4KeyHandlersManager::Handle(const std::wstring& key, CalculatorState& state) {
  const auto found = handlers_.find(key);
  if (found == handlers_.end() || !found->second) return;
  const KeyHandlerPtr handler = found->second;  // the handler may re-route its own key
  handler->Handle(std::wstring(key), state);
}

}  // namespace KP4Calculator
