#pragma once
// The texts and looks the two RTK engine screens make of an engine record and of the correction
// age, kept apart from the screens so that they can be checked without a window.

#include <cstdint>
#include <string>

#include "Controls/Base/StyleValues.h"

namespace ActionScreen {

// The engines screen's bar kinds: 0 none, 1 orange (float), 2 green (fixed).
enum RtkBarKind : int { kRtkBarNone = 0, kRtkBarFloat = 1, kRtkBarFixed = 2 };

struct RtkSolutionLook {
  const wchar_t* source;  // "Fixed", "Float" or "Std Aln", untranslated
  int barKind;
};
RtkSolutionLook RtkSolutionLookOf(int solutionKind);

// The colours of the correction-age button.
extern const StyleColor kRtkGreen;
extern const StyleColor kRtkOrange;
extern const StyleColor kRtkRed;

// Whole seconds of a correction age: a tenth added, then cut toward zero; a value beyond the
// 32-bit range is held at its end.
int CorrectionAgeSeconds(double ageSeconds);
// The age shown: the solution's own age so rounded while it has one (an infinite one held at the
// range's end), else, for NaN, the first correction link's whole seconds as they are.
int CorrectionAgeSeconds(double solutionAge, int firstLinkSeconds);
// Up to 3 seconds (negative ages included) green, up to 9 orange, beyond red.
StyleColor CorrectionAgeColour(int seconds);

// "--" for the missing weight, else the number followed by the translated percent sign.
std::wstring FormatEngineWeight(std::int32_t weight, const std::wstring& percent);
// The bar value cut toward zero; not a number gives 0, values beyond the 32-bit range their end.
std::int32_t BarPercent(float value);
// The distance's number and unit as one text.
std::wstring FormatEngineAccuracy(double metres);
// "9/12".
std::wstring FormatEngineSatellites(unsigned first, unsigned second);
// The table's sentinels: "---" for all bits set, else the unsigned decimal; "---" for the
// largest signed value, else the signed decimal.
std::wstring FormatUnsignedCell(std::uint32_t value);
std::wstring FormatCountCell(std::int32_t value);

}  // namespace ActionScreen
