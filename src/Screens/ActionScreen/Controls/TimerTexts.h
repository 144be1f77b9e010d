#pragma once
// The texts and the bar value of the action screen's timer tiles.

#include <string>

namespace ActionScreen {

// hh:mm:ss, each field at least two digits; hours of three or more digits in full. A negative
// count keeps its signs field by field.
std::wstring FormatElapsedTime(long long seconds);
// "Stng/Gnss/Duration/Accuracy" truncated toward zero, then " " and "cm" translated.
std::wstring AccuracyLimitText();
// "Stng/Gnss/Duration/Length" as a whole number of seconds; 2147483647 for a text that is not one.
long long TimedDurationSeconds();
// The time left of the timed duration, never below 0.
std::wstring TimedRemainingText(int elapsedSeconds);
std::wstring GetTimedRemainingText();
// Elapsed in percent of the duration, kept within 0 to 100 (0 for a duration not above 0).
double TimedProgressPercent(int elapsedSeconds, long long durationSeconds);
double GetTimedProgressPercent();
// The bar's value of a percentage within 0 to 100.
unsigned ProgressBarValue(double percent);

// The elapsed seconds of the current survey as the model keeps them (0 without the model).
int CurrentElapsedSeconds();

}  // namespace ActionScreen
