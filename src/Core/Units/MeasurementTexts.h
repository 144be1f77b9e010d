#pragma once
// Distance, area, volume and speed texts in the display unit: the number text and the unit text
// come back separately so that controls can lay them out. The self-scaling forms pick a sub-unit
// or super-unit (centimetres, inches, kilometres, miles, chains, acres) by the size of the value.

#include <string>

void FormatDistance(double meters, std::wstring& number, std::wstring& unit);
void FormatDistanceWithPrecision(double meters, std::wstring& number, std::wstring& unit);
// A fixed number of decimals (0, 1 or 2; others are taken as the nearer end) in centimetres,
// metres or kilometres (inches, feet or miles) by the size of the value; both texts empty for NaN.
void FormatDistanceWithPrecision(double meters, std::wstring& number, std::wstring& unit, int precision);
void FormatArea(double squareMeters, std::wstring& number, std::wstring& unit);
void FormatVolume(double cubicMeters, std::wstring& number, std::wstring& unit);

// Kilometres per hour in metres; miles per hour in both feet units.
double SpeedFromMetersPerSecond(double metersPerSecond);
double SpeedToMetersPerSecond(double speed);
void FormatSpeed(double metersPerSecond, std::wstring& number, std::wstring& unit);
void FormatSpeedWithUnit(double metersPerSecond, std::wstring& text);

// The value printed with a C format (as swprintf prints it, NaN and infinities included).
std::wstring PrintNumber(const wchar_t* format, double value);
