#pragma once
// A value passed from a subject to its observers: a bool, an int, a float or a text, readable
// as any of them. Reading a float as an integer truncates toward zero; texts convert with
// eC_String::ToInt.

#include <variant>

#include "GuiKit/Core/eC_String.h"

class CGUIValue {
 public:
  enum Type { TYPE_BOOL, TYPE_INT, TYPE_FLOAT, TYPE_STRING };

  CGUIValue() : value_(0) {}
  CGUIValue(bool value) : value_(value) {}              // NOLINT(google-explicit-constructor)
  CGUIValue(int value) : value_(value) {}               // NOLINT(google-explicit-constructor)
  CGUIValue(float value) : value_(value) {}             // NOLINT(google-explicit-constructor)
  CGUIValue(const eC_String& value) : value_(value) {}  // NOLINT(google-explicit-constructor)

  Type GetType() const { return static_cast<Type>(value_.index()); }
  bool ToBool() const;
  int ToInt() const;
  float ToFloat() const;
  eC_String ToString() const;

 private:
  std::variant<bool, int, float, eC_String> value_;
};
