/*
 * Converts the held value to the type a reader asks for, choosing the path by GetType. That type
 * is the variant's index, so the enum and the variant must list their types in the same order.
 */
#include "GuiKit/Values/CGUIValue.h"

#include <cmath>
#include <limits>
#include <sstream>

bool CGUIValue::ToBool() const {
  switch (GetType()) {
    case TYPE_BOOL:
      return std::get<bool>(value_);
    case TYPE_INT:
      return std::get<int>(value_) != 0;
    case TYPE_FLOAT:
      // Tests the float itself, so 0.5 is true although ToInt gives 0.
      return std::get<float>(value_) != 0.0f;
    case TYPE_STRING:
      return std::get<eC_String>(value_).ToInt() != 0;
  }
  return false;
}

int CGUIValue::ToInt() const {
  switch (GetType()) {
    case TYPE_BOOL:
      return std::get<bool>(value_) ? 1 : 0;
    case TYPE_INT:
      return std::get<int>(value_);
    case TYPE_FLOAT: {
      float f = std::get<float>(value_);
      if (std::isnan(f)) return 0;
      // Converting a float outside the int range is undefined in C++, so it is clamped first. The
      // literal rounds to 2147483648 as a float, which is already too large for an int.
      if (f >= 2147483647.0f) return std::numeric_limits<int>::max();
      if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
      return static_cast<int>(f);
    }
    case TYPE_STRING:
      return std::get<eC_String>(value_).ToInt();
  }
  return 0;
}

float CGUIValue::ToFloat() const {
  switch (GetType()) {
    case TYPE_FLOAT:
      return std::get<float>(value_);
    case TYPE_STRING:
      return static_cast<float>(std::get<eC_String>(value_).ToInt());
    default:
      return static_cast<float>(ToInt());
  }
}

eC_String CGUIValue::ToString() const {
  switch (GetType()) {
    case TYPE_STRING:
      return std::get<eC_String>(value_);
    case TYPE_FLOAT: {
      std::ostringstream out;
      out << std::get<float>(value_);
      return eC_String(out.str());
    }
    default:
      return eC_String::FromInt(ToInt());
  }
}
