#include "Core/Settings/SettingValueReaders.h"

#include <cmath>
#include <limits>

#include <boost/lexical_cast.hpp>

#include "Core/Settings/SettingAccessors.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Formats/NumberParsing.h"
#include "Utils/Text/GuidConversion.h"
#include "Utils/Text/TextConversion.h"

namespace Settings {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The conversion library's error, under the short text callers show.
class BadCast : public boost::bad_lexical_cast {
 public:
  explicit BadCast(const boost::bad_lexical_cast& cause) : boost::bad_lexical_cast(cause) {}
  const char* what() const noexcept override { return "bad cast"; }
};

template <class T>
T ConvertOrThrow(const std::string& text) {
  try {
    return boost::lexical_cast<T>(text);
  } catch (const boost::bad_lexical_cast& e) {
    throw BadCast(e);
  }
}

}  // namespace

std::wstring GetValueText(const char* id) { return GetValueTextById(std::string(id)); }
void ReadValueText(const char* id, std::wstring& out) { out = GetValueText(id); }

int StringToIntOrThrow(const std::string& text) { return ConvertOrThrow<int>(text); }

int StringToInt(const std::string& text) {
  try {
    return StringToIntOrThrow(text);
  } catch (...) {
    return -1;
  }
}

int WStringToInt(const std::wstring& text) { return StringToInt(Util::WideToUtf8(text)); }

double StringToDoubleOrThrow(const std::string& text) {
  const double value = ConvertOrThrow<double>(text);
  // As a stream reads numbers: "inf" and "infinity" are none.
  if (std::isinf(value)) throw BadCast(boost::bad_lexical_cast());
  return value;
}

GUID WStringToGuid(const std::wstring& text) { return Util::StringToGuid(text); }

void GetValueInt(const char* id, int& out) { out = WStringToInt(GetValueText(id)); }
int GetInt(const char* id) {
  int value = -1;
  GetValueInt(id, value);
  return value;
}

void GetValueDouble(const char* id, double& out) { out = ::WStringToDouble(GetValueText(id)); }
double GetDouble(const char* id) {
  double value = kNaN;
  GetValueDouble(id, value);
  return value;
}

void GetValueBool(const char* id, bool& out) { out = GetValueText(id) == L"on"; }

void GetValueFloat(const char* id, float& out) {
  try {
    out = boost::lexical_cast<float>(Util::WideToUtf8(GetValueText(id)));
    if (std::isinf(out)) out = std::numeric_limits<float>::quiet_NaN();
  } catch (...) {
    out = std::numeric_limits<float>::quiet_NaN();
  }
}

void GetValueIntOrMax(const char* id, int& out) {
  try {
    out = StringToIntOrThrow(Util::WideToUtf8(GetValueText(id)));
  } catch (...) {
    out = std::numeric_limits<int>::max();
  }
}

void SetValueText(const char* id, const wchar_t* value, int flags) {
  SetValueTextById(std::string(id), std::wstring(value ? value : L""), flags);
}

}  // namespace Settings
