#pragma once
// Degree-minute-second texts of the entry, point and action screens (fixed layouts, not the
// user's coordinate format) and the reading of typed latitudes and longitudes. Angles are
// decimal degrees. Marks: the degree sign U+00B0, "'" for minutes and '"' for seconds.

#include <string>

// Reads "55.5", "55°30'10.5\"N", "N55°30'10.5\"", "S55°30'0\"", the formatters' own "+55° ..."
// and "55° ... \" -" forms, white space anywhere. Letters N/n (E/e) and "+" are positive, S/s
// (W/w) and "-" negative; a leading minus applies to the whole angle. 0 for an empty text.
double ParseLatitudeText(std::wstring text);
double ParseLongitudeText(std::wstring text);

// Whole degrees and minutes are ints: an angle beyond their range shows the largest int, and one
// that is not a number shows 0 degrees and 0 minutes with "nan" seconds.
//
// Long form "+DD° MM' SS.sssss\" ", short form "DD° MM' SS.sss\" +".
std::wstring FormatLatitudeDms(double degrees, bool longForm);
// Brought into -180..180 first. Long "+DDD° MM' SS.sssss\" ", short "D° MM' SS.s\" +" (the
// seconds cut to tenths).
std::wstring FormatLongitudeDms(double degrees, bool longForm);
// "DDD°MM'SS" with the seconds to the given significant digits, the degrees signed; an angle a
// hair below a full turn carries to 360 degrees.
std::wstring FormatAngleDms(double degrees, int digits);
// "DD:MM:SSSSS" of the angle as it stands, seconds truncated, no carry.
std::wstring FormatDmsColon(double degrees);
// "DDD:MM:S" with whole seconds after the carry.
std::wstring FormatDmsColonWhole(double degrees);
// "DDD°MM'SS" (space filled) of a packed number D * 10000 + M * 100 + S.
std::wstring FormatPackedDms(double packed);
// The same layout from decimal degrees, after the carry.
std::wstring FormatDmsWhole(double degrees);
