#pragma once
// The antenna's vertical height and the height of its L1 phase centre, in metres, from the
// measured height and the antenna's dimensions (settings in millimetres). A slant measurement
// is reduced to the vertical; a slant that cannot reach the antenna's edge (h² - r² < p²) is
// taken as it was measured. Any setting that is not a number gives NaN, which the setting
// mappers never send. Thread-safe as far as the settings are (the
// mappers call these on their thread).

namespace AntennaHeights {

// sqrt(h² - r²) - p; h itself when h² - r² < p²; NaN when an input is not a number.
double SlantToVertical(double slantHeight, double radius, double mountPointHeight);

double GetVerticalAntennaHeight(bool internal);
double GetL1PhaseCenterHeight(bool internal);

// The internal antenna when the receiver reports input 1, else the external one.
bool IsCurrentAntennaInternal();
double GetCurrentVerticalAntennaHeight();
double GetCurrentL1PhaseCenterHeight();

}  // namespace AntennaHeights
