#pragma once
// Colours that models hand to texts (a satellite's state, an update's column, a user's row) were
// chosen for light rows; on the dark themes' rows a dark red or blue is barely seen. The text
// keeps its hue but is lightened until it reads against the dark row as well as the theme's own
// light texts do.

#include "Controls/Base/StyleValues.h"

// Relative luminance of the colour, 0 (black) to 1 (white).
double RelativeLuminance(const StyleColor& colour);

// `colour` as it is shown where the theme writes its texts in `themeText`: unchanged beside a
// dark theme text (light rows) or when already light enough; otherwise mixed with white, in
// small steps, until its luminance reaches `kLeastLuminanceOnDark`. Opacity is kept.
StyleColor ReadableOn(const StyleColor& colour, const StyleColor& themeText);

// Enough for 4.5:1 against the dark themes' rows and panels (#4a5057 and darker): the rows' texts
// are small.
constexpr double kLeastLuminanceOnDark = 0.54;

// The contrast ratio of two colours by their relative luminance, 1 to 21.
double ContrastRatio(const StyleColor& a, const StyleColor& b);

// `colour` where it reads at `ratio` against `background`; otherwise moved towards white (on a
// dark background) or black (on a light one) by the least share, in steps of 1 %, that does.
// Opacity is kept. For colours a screen's design gives that a theme's background can swallow.
StyleColor ReadableAgainst(const StyleColor& colour, const StyleColor& background, double ratio);
