#pragma once
// The length unit of the whole user interface, "Stng/Units/Distance", read at every call: lengths
// are held in metres and shown in metres, international feet or US survey feet.

#include <string>

extern const char* const kDistanceUnitSettingId;  // "Stng/Units/Distance"
extern const char* const kCoordinateUnitSettingId;  // "Stng/Units/Coordinates"

enum LengthUnit { kLengthMetres = 0, kLengthInternationalFeet = 1, kLengthUsSurveyFeet = 2 };

// 0 for "LENGTH_METRIC", 1 for "LENGTH_INT_FEET", 2 for "LENGTH_US_FEET"; any other text 0.
int GetLengthUnit();
int LengthUnitOfText(const std::wstring& settingText);
// Metres per display unit: 1, 0.3048, 1200/3937; any other unit 1.
double GetLengthUnitFactor(int unit);
// "m", "ift", "ft".
const wchar_t* GetLengthUnitText(int unit);

double LengthToMeters(double value);
// Divides by the factor when it is above 0, else gives the value unchanged.
double LengthFromMeters(double meters);
