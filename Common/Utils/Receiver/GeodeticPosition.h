#pragma once
// A geodetic position as the receiver reads and writes it in one text value:
// "{name,N55d30m00.00000s,W037d30m00.00000s,height}" (for the reference position and the
// antenna reference point parameters, and the received base position). Angles are decimal
// degrees, north and east positive; NaN marks an undefined coordinate and the name "UNDEF" an
// undefined position.
//
// Nothing undefined reaches the receiver as a number: an angle that is not finite (or too large
// for its whole degrees to be counted) is written as "UNDEF", and a position with a coordinate
// that is not finite as "{UNDEF}". A position named "UNDEF" with numbers is written as it is.

#include <string>

namespace Util {

class GeodeticPosition {
 public:
  // "UNDEF" with three NaN coordinates.
  GeodeticPosition();
  GeodeticPosition(const std::string& name, double latitude, double longitude, double height);
  // An empty name, then Parse (its result is dropped).
  GeodeticPosition(const std::string& text, bool nameFirst);

  void SetUndefined();
  void SetName(const std::string& name) { name_ = name; }
  void SetLatitude(double degrees) { latitude_ = degrees; }
  void SetLongitude(double degrees) { longitude_ = degrees; }
  void SetHeight(double height) { height_ = height; }
  const std::string& GetName() const { return name_; }
  double GetLatitude() const { return latitude_; }
  double GetLongitude() const { return longitude_; }
  double GetHeight() const { return height_; }

  // False for the name "UNDEF" or any NaN coordinate.
  bool IsValid() const;
  std::string ToText() const;
  // Tokens between ",", "{" and "}": with nameFirst the name, then latitude, longitude and
  // height; without it the name follows the height. Each field is stored as soon as it is read;
  // a missing token gives false with the earlier fields kept. Later tokens are ignored.
  bool Parse(const std::string& text, bool nameFirst);

 private:
  std::string name_;
  double latitude_;
  double longitude_;
  double height_;
};

// "N55d30m00.00000s" / "W037d30m00.00000s": the hemisphere letter, degrees (2 or 3 digits),
// minutes and seconds with five decimals; seconds are rounded by the stream alone, so a value
// just below a whole minute is written "60.00000" with no carry.
std::string FormatLatitudeDms(double degrees);
std::string FormatLongitudeDms(double degrees);
// Degrees of such a text (blanks around it allowed); NaN when a part is missing or no number.
double ParseLatitudeDms(const std::string& text);
double ParseLongitudeDms(const std::string& text);
// The number with 17 significant digits; empty when it cannot be written.
std::string HeightToText(double height);

// The names the receiver services use.
inline void FormatPositionValue(const GeodeticPosition& position, std::string& out) {
  out = position.ToText();
}
inline bool ParsePositionValue(GeodeticPosition& position, const std::string& text, bool nameFirst) {
  return position.Parse(text, nameFirst);
}

}  // namespace Util
