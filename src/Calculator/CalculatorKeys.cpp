/*
 * Keeps the key groups as function-local static sets, built on the first call and returned by
 * const reference, so callers share one copy.
 */
#include "Calculator/CalculatorKeys.h"

namespace KP4Calculator {

const KeySet& DigitKeys() {
  static const KeySet keys{L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L".", L"+/-"};
  return keys;
}

const KeySet& OneParamKeys() {
  static const KeySet keys{L"Square root", L"Square", L"Cube", L"1/x", L"sin", L"asin",
                           L"log",         L"cos",    L"acos", L"tan", L"atan"};
  return keys;
}

const KeySet& TwoParamKeys() {
  static const KeySet keys{L"+", L"-", L"x", L"/"};
  return keys;
}

const KeySet& AllKeys() {
  static const KeySet keys = [] {
    // Inserts into a copy, so DigitKeys keeps its own 12 ids: 12 + 11 + 4 + 8 gives 35.
    KeySet all = DigitKeys();
    all.insert(OneParamKeys().begin(), OneParamKeys().end());
    all.insert(TwoParamKeys().begin(), TwoParamKeys().end());
    all.insert({L"Value1", L"Value2", L"Value3", L"=", L"Clear", L"Memory", L"Triangle", L"Circle"});
    return all;
  }();
  return keys;
}

}  // namespace KP4Calculator
