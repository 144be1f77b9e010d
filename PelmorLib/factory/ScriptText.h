#pragma once

#include <string>
#include <string_view>

#include "crsdb/CrsRecords.h"

namespace SpacialReferencing::Scripts {

// Text helpers shared by the script writer, the chain writer and the list builder.

// Every &, <, >, " and ' replaced by its entity; other bytes (UTF-8 included) unchanged. Display
// names and text parameter values go through it before they reach a document.
std::string escapeXmlAttribute(std::string_view text);

// Replaces the first occurrence of `what` (not empty) by `with`, searching from the start each
// time, until none is left; `with` must not contain `what`.
void replaceAll(std::string& text, std::string_view what, std::string_view with);

// A number as scripts carry it: printf's "%.15lg" (15 significant digits, trailing zeros dropped,
// exponent form below 1e-4 and from 1e15 on: "4.8e-07"), "." as the decimal separator whatever the
// process locale. Every number of every script goes through it.
std::string formatNumber(double value);

const char* flagText(bool flag);

// "\t<TRANSFORM NAME=\"<escaped name>\" selected=\"true|false\">\n" and "\t</TRANSFORM>\n".
std::string writeEntryStart(bool selected, std::string_view name);
std::string entryEnd();

// The kind of a coordinate system by its type text.
enum class SystemKind { Other = 0, Local = 1, Grid = 2, Geodetic = 3, Ecef = 4, Vertical = 5 };
SystemKind systemKind(const CrsAdapters::CoordinateSystemRecord& system);

// Same pair (CoordinateSystemID, CoordinateSystemZN), byte for byte.
bool sameSystem(const CrsAdapters::CoordinateSystemRecord& a, const CrsAdapters::CoordinateSystemRecord& b);

}  // namespace SpacialReferencing::Scripts
