#pragma once
// The texts of a position as the user sees them, following the coordinate-format, distance-unit
// and language settings. Geographic coordinates come in radians; earth-centred and plane
// coordinates and lengths in metres, multiplied by the distance unit's factor before they are
// written. Coordinate-system types: 1 ECEF, 2 GEODETIC, 3 GRID, 4 LOCAL.
//
// Every function has a form that takes the settings reader and one that uses the installed one
// (CS::GetFormatSettingsReader). Nothing throws: a failure gives the empty text (or false).

#include "Coordinates/IFormatSettingsReader.h"

#include <string>

std::wstring GetLatitudeTemplate(const CS::IFormatSettingsReader& settings, bool longForm);
std::wstring GetLatitudeTemplate(bool longForm);
std::wstring GetLongitudeTemplate(const CS::IFormatSettingsReader& settings, bool longForm);
std::wstring GetLongitudeTemplate(bool longForm);

// The unit label; writes the factor from metres when the pointer is not null.
std::wstring GetLengthUnit(const CS::IFormatSettingsReader& settings, double* factor);
std::wstring GetLengthUnit(double* factor);

// "%8.3lf" or "%7.2lf".
std::wstring GetLengthFormat(bool longForm);
// "%13.3lf" or "%12.2lf".
std::wstring GetCoordinateNumberFormat(bool longForm);

// value is already in the display unit.
std::wstring FormatLength(const CS::IFormatSettingsReader& settings, double value, bool withUnit,
                          bool longForm);
std::wstring FormatLength(double value, bool withUnit, bool longForm);
// FormatLength's number without its unit, appended to text (a caller writing many texts keeps
// one buffer); on a failure text is left as it was.
void AppendLengthNumber(std::wstring& text, double value, bool longForm);
std::wstring FormatCoordinateLength(const CS::IFormatSettingsReader& settings, double value, bool withUnit,
                                    bool longForm);
std::wstring FormatCoordinateLength(double value, bool withUnit, bool longForm);

std::wstring FormatLatitude(const CS::IFormatSettingsReader& settings, double latitudeRadians, bool longForm);
std::wstring FormatLatitude(double latitudeRadians, bool longForm);
std::wstring FormatLongitude(const CS::IFormatSettingsReader& settings, double longitudeRadians,
                             bool longForm);
std::wstring FormatLongitude(double longitudeRadians, bool longForm);

// Three texts of one position; false (texts "0") for a type that cannot be shown.
bool FormatCoordinateText(const CS::IFormatSettingsReader& settings, double x, double y, double z,
                          std::wstring& text1, std::wstring& text2, std::wstring& text3, int type,
                          bool longForm);
bool FormatCoordinateText(double x, double y, double z, std::wstring& text1, std::wstring& text2,
                          std::wstring& text3, int type, bool longForm);

// One line, cut to maximum characters; "Unknown Coordinate System Type" for a type that cannot be
// shown.
std::wstring FormatCoordinateLine(const CS::IFormatSettingsReader& settings, double x, double y, double z,
                                  const std::wstring& systemName, int type, bool withHeight, bool withName,
                                  bool longForm, unsigned maximum);
std::wstring FormatCoordinateLine(double x, double y, double z, const std::wstring& systemName, int type,
                                  bool withHeight, bool withName, bool longForm, unsigned maximum);
