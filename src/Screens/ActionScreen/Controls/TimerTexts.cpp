#include "Screens/ActionScreen/Controls/TimerTexts.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cwchar>
#include <cwctype>

#include "Core/Settings/SettingAccessors.h"
#include "ScreenModel/Action/SurveyElapsedTime.h"
#include "Screens/ActionScreen/Commands/ActionScreenModelAccess.h"
#include "Screens/ActionScreen/Controls/ActionTexts.h"

namespace ActionScreen {

std::wstring FormatElapsedTime(long long seconds) {
  wchar_t text[48];
  std::swprintf(text, 48, L"%02lld:%02lld:%02lld", seconds / 3600, seconds % 3600 / 60, seconds % 60);
  return text;
}

std::wstring AccuracyLimitText() {
  // Adding 0 turns the -0 of a limit above -1 into 0. A stored text that is no number reads as
  // NaN, which has no whole value to write: it shows as 0.
  const double limit = std::trunc(Settings::GetValueDoubleById("Stng/Gnss/Duration/Accuracy")) + 0.0;
  wchar_t whole[400];
  std::swprintf(whole, 400, L"%.0f", std::isnan(limit) ? 0.0 : limit);
  return std::wstring(whole) + L" " + Tr(L"cm");
}

long long TimedDurationSeconds() {
  const std::wstring text = Settings::GetValueTextById("Stng/Gnss/Duration/Length");
  // The whole text is the number: wcstoll would also skip blanks before it.
  if (text.empty() || std::iswspace(text.front())) return INT_MAX;
  wchar_t* end = nullptr;
  errno = 0;
  const long long value = std::wcstoll(text.c_str(), &end, 10);
  if (errno != 0 || end == text.c_str() || *end != L'\0' || value > INT_MAX || value < INT_MIN) return INT_MAX;
  return value;
}

std::wstring TimedRemainingText(int elapsedSeconds) {
  const long long left = TimedDurationSeconds() - elapsedSeconds;
  return FormatElapsedTime(left < 0 ? 0 : left);
}

std::wstring GetTimedRemainingText() { return TimedRemainingText(CurrentElapsedSeconds()); }

double TimedProgressPercent(int elapsedSeconds, long long durationSeconds) {
  if (durationSeconds <= 0) return 0.0;
  const double percent = static_cast<double>(elapsedSeconds) / static_cast<double>(durationSeconds) * 100.0;
  return percent < 0.0 ? 0.0 : percent > 100.0 ? 100.0 : percent;
}

double GetTimedProgressPercent() { return TimedProgressPercent(CurrentElapsedSeconds(), TimedDurationSeconds()); }

unsigned ProgressBarValue(double percent) {
  if (!(percent > 0.0)) return 0;
  return percent >= 100.0 ? 100u : static_cast<unsigned>(std::floor(percent + 0.5));
}

int CurrentElapsedSeconds() {
  SCREEN_MODEL::CActionScreenModel* model = GetActionModel();
  return model != nullptr ? SCREEN_MODEL::UpdateSurveyElapsedSeconds(*model) : 0;
}

}  // namespace ActionScreen
