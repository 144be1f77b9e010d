#pragma once
// The pieces the power screens share: the power lines two a row, the four back LEDs a quarter
// wide, and the front LED block (two captions over two brightness sliders). Every control is
// bound to its setting; the power mappers switch the hardware when the settings are applied.

#include <array>
#include <vector>

#include "Screens/SystemToolsScreens/RowTable.h"

class CKP4CheckBoxControl;
class CKP4IconSliderControl;

namespace SystemToolsScreens {

struct PowerLine {
  const wchar_t* caption;
  const char* setting;
};

namespace PowerLines {
extern const PowerLine kGnss, kUhf, kWinCe, kGsm, kComm, kBtWifi, kBt, kWifi;
}  // namespace PowerLines

// The lines as check boxes two a row, from a new row when `newRow`.
std::vector<CKP4CheckBoxControl*> AddPowerLines(ScreenBuilder& builder, const std::vector<PowerLine>& lines,
                                                const wchar_t* context, bool newRow);

// A new row of the four back LED boxes, a quarter of the width each.
std::array<CKP4CheckBoxControl*, 4> AddBackLeds(ScreenBuilder& builder, const wchar_t* context);

// A new row of the two captions (no gap above), then the red and the green slider, 0 to 10 in steps
// of 1, bound to the brightness settings.
std::array<CKP4IconSliderControl*, 2> AddFrontLeds(ScreenBuilder& builder, const wchar_t* context);

}  // namespace SystemToolsScreens
