#pragma once
// Angle and length unit arithmetic beside the texts: normalisation, the carry of sixty seconds,
// packed degree (d + m/100 + s/10000) and foot (f + i/100 + eighths/1000) numbers, and the unit
// conversions, which round their results to five decimals half away from zero.

// sign(x) * floor(|x| + 0.5), the sign of 0 being +1.
double RoundHalfAwayFromZero(double value);

// t + IntegerPart((x - t) * 10^n + 0.5) / 10^n with t = x truncated toward zero.
double RoundToDecimals(double value, int decimals);
// Seconds above 59.99999 become 0 with a minute more; 60 minutes carry into the degrees, whose
// magnitude grows. The decimals are accepted for the caller's display and change nothing.
void CarryDmsSeconds(int& degrees, int& minutes, double& seconds, int decimals);
// Packed angle number of |Mod360(x)| (the sign is not kept).
double DegreesToPackedDms(double degrees, int decimals);
double PackedDmsToDegrees(double packed);

// Remainder of x / 360 with the sign of x.
double Mod360(double degrees);
double NormalizeAngle360(double degrees, bool positive);

double RadiansToDegrees(double radians);
double DegreesToRadians(double degrees);
double GonToDegrees(double gon);
double DegreesToGon(double degrees);
double MilToDegrees(double mil);
double DegreesToMil(double degrees);
// The angle unit of 0.324 degrees.
double Unit324ToDegrees(double units);
double DegreesToUnit324(double degrees);
double UsFeetToMetres(double feet);
double MetresToUsFeet(double metres);
double FeetToMetres(double feet);
double MetresToFeet(double metres);
double PackedFeetToMetres(double packed, bool usSurveyFeet);
double MetresToPackedFeet(double metres, bool usSurveyFeet);

// 0 stays 0, else (360 - x) brought into [0, 360).
double ReverseAngle(double degrees);
// (450 - x) brought into [0, 360); the same formula converts back.
double AzimuthToMathAngle(double degrees);
// One step of 360 towards (-180, 180].
double WrapLongitude180(double degrees);
void ReverseSight(double& azimuth, double& zenith);
bool IsAboveHalf(double value);
