#pragma once
// Cutting an NMEA 0183 sentence into its fields and converting one field. Free functions without
// state; every field is a byte string.

#include <string>
#include <vector>

#include "Utils/Time/SystemTime.h"

namespace WQRM {

using NmeaField = std::string;
using NmeaFieldList = std::vector<NmeaField>;

// Appends the fields of the bytes to out: every byte found in separators ends the current field
// (also an empty one). n separators always give n + 1 fields; an empty input gives one empty field.
void SplitNmeaFields(const std::string& bytes, const char* separators, NmeaFieldList& out);

// 0 for an empty field, otherwise the value as C atoi reads it ("12ab" gives 12).
int NmeaFieldToInt(const NmeaField& field);
// A quiet NaN for an empty field, otherwise the value as C atof reads it.
double NmeaFieldToReal(const NmeaField& field);

// hhmmss.ss (exactly 9 characters) into hour, minute, second and milliseconds of out; any other
// length answers false and writes nothing. The date fields are left as they are.
bool ParseNmeaTime(const NmeaField& field, SYSTEMTIME& out);
// ddmmyy (exactly 6 characters) into day, month and year (2000 + yy) of out; ok tells whether it
// was written.
void ParseNmeaDate(const NmeaField& field, SYSTEMTIME& out, bool& ok);
// [d]ddmm.mmmm with degreeDigits (2 latitude, 3 longitude) whole-degree digits: degrees plus
// minutes / 60. An empty field gives 0 with ok set; a field shorter than the degree digits gives 0
// with ok cleared; a field of just the degree digits gives NaN with ok set.
double ParseNmeaAngle(const NmeaField& field, int degreeDigits, bool& ok);

}  // namespace WQRM
