/*
 * Converts angles and lengths between units, including packed numbers whose decimal digits hold
 * degrees, minutes and seconds or feet, inches and eighths. Plain conversions to degrees or metres
 * only scale; those away from them also round to five decimals, and the angle ones drop whole
 * turns first. Packed conversions split the value, carry overfull parts and then join them,
 * because rounding can leave 60 seconds or 8 eighths. No state is kept, so call order doesn't
 * matter.
 */
#include "Coordinates/AngleUnits.h"

#include "Coordinates/IntegerPart.h"

#include <climits>
#include <cmath>

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kMetresPerUsFoot = 0.3048006096012192;
constexpr double kUsFeetPerMetre = 3.2808333333333333;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kFeetPerMetre = 3.280839895013123;

// The conversions scale by 100000 before and 0.00001 after, as the stored values were made.
double Scaled(double value, double factor) { return value * 100000.0 * factor * 0.00001; }
// Rounds at the fifth decimal: 1.234567 becomes 123456.7, then 123457, then 1.23457.
double ScaledRounded(double value, double factor) {
  return RoundHalfAwayFromZero(value * 100000.0 * factor) * 0.00001;
}

double IntoCircle(double degrees) {
  double r = std::fmod(degrees, 360.0);
  if (r < 0) r += 360.0;
  // A tiny negative remainder such as -1e-20 plus 360 rounds to exactly 360; this brings it back
  // to 0, so the result stays below 360.
  if (r >= 360.0) r -= 360.0;
  return r;
}

// Seconds within `tolerance` of 60 become the next minute, 60 minutes the next degree, and a
// degree past 359 starts the circle again.
void CarrySexagesimal(double tolerance, double& d, double& m, double& s) {
  if (std::fabs(s - 60) < tolerance) {
    s = 0;
    m += 1;
  }
  if (m > 59) {
    m = std::fmod(m, 60.0);
    d += 1;
  }
  if (d > 359) d -= 360;
}

// Eighths go first, since their carry can fill the inches: 5 feet 11 inches 8 eighths becomes 12
// inches, then 6 feet.
void CarryPackedParts(double& inches, double& eighths, double& feet) {
  if (eighths >= 8) {
    inches += std::floor(eighths / 8);
    eighths = std::fmod(eighths, 8.0);
  }
  if (inches >= 12) {
    feet += std::floor(inches / 12);
    inches = std::fmod(inches, 12.0);
  }
}

}  // namespace

double RoundHalfAwayFromZero(double value) {
  const double sign = value < 0 ? -1.0 : 1.0;
  // Working on the magnitude sends -2.5 to -3; a plain floor(value + 0.5) would give -2.
  return sign * std::floor(std::fabs(value) + 0.5);
}

double RoundToDecimals(double value, int decimals) {
  const double t = std::trunc(value);
  const double scale = std::pow(10.0, decimals);
  return t + std::trunc((value - t) * scale + 0.5) / scale;
}

void CarryDmsSeconds(int& degrees, int& minutes, double& seconds, int /*decimals*/) {
  // Minutes or degrees that are already the largest int stay so: the carry never overflows.
  if (seconds > 59.99999) {
    seconds = 0;
    if (minutes < INT_MAX) ++minutes;
  }
  if (minutes >= 60) {
    minutes -= 60;
    // The carry moves degrees away from zero, -5 to -6 and 5 to 6; zero belongs to the second
    // test.
    if (degrees < 0 && degrees > INT_MIN) --degrees;
    if (degrees >= 0 && degrees < INT_MAX) ++degrees;
  }
}

double DegreesToPackedDms(double degrees, int decimals) {
  const double a = std::fabs(Mod360(degrees));
  double d = std::floor(a);
  double m = std::floor((a - d) * 60);
  double s = ((a - d) * 60 - m) * 60;
  // The tolerance shrinks tenfold with each decimal: for 7 it is 6 / 10^4 = 0.0006 seconds.
  CarrySexagesimal(6 / std::pow(10.0, decimals - 3), d, m, s);
  return m * 0.01 + s * 0.0001 + d;
}

// 12.3045 reads as 12 degrees, 30 minutes and 45 seconds, which gives 12.5125.
double PackedDmsToDegrees(double packed) {
  const double a = std::fmod(std::fabs(packed), 360.0);
  double d = std::floor(a);
  const double f = (a - d) * 100;
  double m = std::floor(f);
  double s = 0;
  // Minutes of 29.99999999999 are 30 with binary error; without this step they would read as 29
  // minutes and nearly 100 seconds.
  if ((m + 1) - f < 0.0000001) {
    m += 1;
  } else {
    s = (f - m) * 100;
  }
  CarrySexagesimal(0.00036, d, m, s);
  return s / 3600 + m / 60 + d;
}

double Mod360(double degrees) { return std::fmod(degrees, 360.0); }

double NormalizeAngle360(double degrees, bool positive) {
  double r = std::fmod(degrees, 360.0);
  // fmod keeps the sign of its input: -30 stays -30 unless a positive angle is asked for, then it
  // is 330.
  if (positive && r < 0) r += 360.0;
  return r;
}

double RadiansToDegrees(double radians) { return Scaled(radians, kDegreesPerRadian); }
double DegreesToRadians(double degrees) { return ScaledRounded(Mod360(degrees), kRadiansPerDegree); }
double GonToDegrees(double gon) { return Scaled(gon, 0.9); }
double DegreesToGon(double degrees) { return ScaledRounded(Mod360(degrees), 1.1111111111111112); }
double MilToDegrees(double mil) { return Scaled(mil, 0.05625); }
double DegreesToMil(double degrees) { return ScaledRounded(Mod360(degrees), 17.77777777777778); }
double Unit324ToDegrees(double units) { return Scaled(units, 0.324); }
double DegreesToUnit324(double degrees) { return ScaledRounded(Mod360(degrees), 3.0864197530864197); }
double UsFeetToMetres(double feet) { return Scaled(feet, kMetresPerUsFoot); }
double MetresToUsFeet(double metres) { return ScaledRounded(metres, kUsFeetPerMetre); }
double FeetToMetres(double feet) { return Scaled(feet, kMetresPerFoot); }
double MetresToFeet(double metres) { return ScaledRounded(metres, kFeetPerMetre); }

// 5.114 means 5 feet, 11 inches and 4 eighths, or 5 + 11.5 / 12 feet. The eighths are rounded
// because the subtraction may leave 3.9999, which truncation would turn into 3.
double PackedFeetToMetres(double packed, bool usSurveyFeet) {
  const double a = std::fabs(packed);
  double feet = std::trunc(a);
  const double f = (a - feet) * 100;
  double inches = std::trunc(f);
  double eighths = RoundHalfAwayFromZero((f - inches) * 10);
  CarryPackedParts(inches, eighths, feet);
  const double value = feet + (inches + eighths * 0.125) * (1.0 / 12.0);
  const double metres = Scaled(value, usSurveyFeet ? kMetresPerUsFoot : kMetresPerFoot);
  return packed < 0 ? -metres : metres;
}

double MetresToPackedFeet(double metres, bool usSurveyFeet) {
  const double feetValue = ScaledRounded(metres, usSurveyFeet ? kUsFeetPerMetre : kFeetPerMetre);
  const double a = std::fabs(feetValue);
  double feet = std::trunc(a);
  const double inchValue = (a - feet) * 12;
  double inches = std::trunc(inchValue);
  double eighths = RoundHalfAwayFromZero((inchValue - inches) * 8);
  // Rounding can fill the last eighth: 5.999 feet is 11.988 inches, giving 11 and 8 eighths, and
  // the carry makes that 6 feet.
  CarryPackedParts(inches, eighths, feet);
  const double packed = eighths * 0.001 + inches * 0.01 + feet;
  return metres < 0 ? -packed : packed;
}

double ReverseAngle(double degrees) {
  if (degrees == 0) return 0;
  return IntoCircle(360.0 - degrees);
}

// Reverses the direction of turning and shifts the zero by a quarter turn: 0 gives 90, 90 gives 0
// and 180 gives 270.
double AzimuthToMathAngle(double degrees) { return IntoCircle(450.0 - degrees); }

// Shifts by one turn at most. The lower end is excluded, so -180 becomes 180.
double WrapLongitude180(double degrees) {
  if (degrees > 180) return degrees - 360;
  if (degrees <= -180) return degrees + 360;
  return degrees;
}

// Azimuth 30 and zenith 80 become 210 and 280. A zenith of 0 is left alone, or it would turn into
// 360.
void ReverseSight(double& azimuth, double& zenith) {
  if (azimuth >= 0 && azimuth < 180)
    azimuth += 180;
  else
    azimuth -= 180;
  if (zenith > 0) zenith = 360 - zenith;
}

// The comparison is strict, so exactly 0.5 or -0.5 gives false.
bool IsAboveHalf(double value) { return std::fabs(value) > 0.5; }
