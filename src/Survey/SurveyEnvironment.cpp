/*
 * Holds the process's one environment record and reads settings through it, turning a missing part
 * or an unreadable text into a fixed fallback value. GetSurveyEnvironment returns a reference to
 * that record, so a later SetSurveyEnvironment shows through references already taken.
 */
#include "Survey/SurveyEnvironment.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cwchar>
#include <limits>
#include <mutex>

namespace SURVEY {
namespace {

std::mutex environmentLock;
SurveyEnvironment environment;

}  // namespace

void SetSurveyEnvironment(const SurveyEnvironment& value) {
  std::lock_guard<std::mutex> hold(environmentLock);
  environment = value;
}

const SurveyEnvironment& GetSurveyEnvironment() { return environment; }

std::wstring SettingText(const std::string& path) {
  ISettingsAccess* settings = environment.settings;
  return settings != nullptr ? settings->GetText(path) : std::wstring();
}

void SetSettingText(const std::string& path, const std::wstring& text) {
  if (ISettingsAccess* settings = environment.settings) settings->SetText(path, text);
}

bool SettingIsOn(const std::string& path) {
  ISettingsAccess* settings = environment.settings;
  return settings != nullptr && settings->IsOn(path);
}

double SettingDouble(const std::string& path) {
  const std::wstring text = SettingText(path);
  wchar_t* end = nullptr;
  const double value = std::wcstod(text.c_str(), &end);
  // An unmoved end means no number was found. Trailing text is accepted: "1.5 m" gives 1.5.
  if (text.empty() || end == text.c_str()) return std::numeric_limits<double>::quiet_NaN();
  return value;
}

int SettingInt(const std::string& path) {
  const std::wstring text = SettingText(path);
  wchar_t* end = nullptr;
  // wcstol sets errno on overflow but does not reset it, so an old ERANGE would spoil a good
  // value.
  errno = 0;
  const long value = std::wcstol(text.c_str(), &end, 10);
  // The INT_MAX and INT_MIN tests matter where long is wider than int, as 3000000000 then parses
  // without ERANGE.
  if (text.empty() || end == text.c_str() || errno == ERANGE || value > INT_MAX || value < INT_MIN) return INT_MAX;
  return static_cast<int>(value);
}

ISurveyEventSink& EventSink() {
  static ISurveyEventSink none;
  return environment.events != nullptr ? *environment.events : none;
}

}  // namespace SURVEY
