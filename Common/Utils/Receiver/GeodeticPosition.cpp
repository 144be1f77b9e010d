#include "Utils/Receiver/GeodeticPosition.h"

#include "Utils/Formats/NumberParsing.h"
#include "Utils/Formats/TextHelpers.h"
#include "Utils/Text/TextConversion.h"

#include <boost/tokenizer.hpp>

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace Util {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr const char* kUndefined = "UNDEF";
constexpr double kOneSixtieth = 0.016666666666666666;
// Beyond this the degrees no longer fit the integer they are written from.
constexpr double kMaxAngle = 2147483647.0;

std::vector<std::string> Tokens(const std::string& text, const char* separators) {
  const boost::char_separator<char> separator(separators);
  const boost::tokenizer<boost::char_separator<char>> tokens(text, separator);
  return std::vector<std::string>(tokens.begin(), tokens.end());
}

std::string FormatDms(double angle, char positive, char negative, int degreeDigits) {
  if (!std::isfinite(angle) || std::fabs(angle) > kMaxAngle) return kUndefined;
  const char letter = angle >= 0 ? positive : negative;
  const double x = std::fabs(angle);
  const int degrees = static_cast<int>(x);
  const double f = x - degrees;
  const int minutes = static_cast<int>(f * 60);
  const double seconds = (f - minutes * kOneSixtieth) * 3600;
  // Only the stream rounds the seconds: a value just below a whole minute is written 60.00000 of
  // the minute before, which reads back as the same angle.
  char text[32];
  std::snprintf(text, sizeof text, "%08.5f", seconds);
  char result[48];
  std::snprintf(result, sizeof result, "%c%0*dd%02dm%ss", letter, degreeDigits, degrees, minutes, text);
  return result;
}

double ParseDms(const std::string& input, char negative, const char* separators) {
  std::string text = input;
  Trim(text);
  if (text.empty()) return kNaN;
  const double sign = text.front() == negative ? -1.0 : 1.0;
  const std::vector<std::string> parts = Tokens(text, separators);
  const auto part = [&parts](std::size_t i) {
    return StringToDouble(i < parts.size() ? parts[i] : std::string());
  };
  return ((part(2) * kOneSixtieth + part(1)) * kOneSixtieth + part(0)) * sign;
}

}  // namespace

GeodeticPosition::GeodeticPosition() : name_(kUndefined), latitude_(kNaN), longitude_(kNaN), height_(kNaN) {}

GeodeticPosition::GeodeticPosition(const std::string& name, double latitude, double longitude, double height)
    : name_(name), latitude_(latitude), longitude_(longitude), height_(height) {}

GeodeticPosition::GeodeticPosition(const std::string& text, bool nameFirst)
    : latitude_(kNaN), longitude_(kNaN), height_(kNaN) {
  Parse(text, nameFirst);
}

void GeodeticPosition::SetUndefined() {
  name_ = kUndefined;
  latitude_ = longitude_ = height_ = kNaN;
}

bool GeodeticPosition::IsValid() const {
  return name_ != kUndefined && !std::isnan(latitude_) && !std::isnan(longitude_) && !std::isnan(height_);
}

std::string GeodeticPosition::ToText() const {
  // A coordinate that is no number is never written as one: the receiver gets the undefined
  // position instead.
  if (!std::isfinite(latitude_) || !std::isfinite(longitude_) || !std::isfinite(height_)) {
    return std::string("{") + kUndefined + "}";
  }
  return "{" + name_ + "," + FormatLatitudeDms(latitude_) + "," + FormatLongitudeDms(longitude_) + "," +
         HeightToText(height_) + "}";
}

bool GeodeticPosition::Parse(const std::string& text, bool nameFirst) {
  const std::vector<std::string> tokens = Tokens(text, ",{}");
  std::size_t next = 0;
  if (nameFirst) {
    if (next >= tokens.size()) return false;
    name_ = tokens[next++];
  }
  if (next >= tokens.size()) return false;
  latitude_ = ParseLatitudeDms(tokens[next++]);
  if (next >= tokens.size()) return false;
  longitude_ = ParseLongitudeDms(tokens[next++]);
  if (next >= tokens.size()) return false;
  height_ = StringToDouble(tokens[next++]);
  if (!nameFirst) {
    if (next >= tokens.size()) return false;
    name_ = tokens[next++];
  }
  return true;
}

std::string FormatLatitudeDms(double degrees) { return FormatDms(degrees, 'N', 'S', 2); }

std::string FormatLongitudeDms(double degrees) { return FormatDms(degrees, 'E', 'W', 3); }

double ParseLatitudeDms(const std::string& text) { return ParseDms(text, 'S', "NSdms"); }

double ParseLongitudeDms(const std::string& text) { return ParseDms(text, 'W', "EWdms"); }

std::string HeightToText(double height) { return ToString(height); }

}  // namespace Util
