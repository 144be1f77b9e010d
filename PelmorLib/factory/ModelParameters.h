#pragma once

#include <map>
#include <string>

namespace SpacialReferencing::Scripts {

// The parameters of one model element of a script ("PAR_..." attributes, names matched exactly,
// case included), as the model table's builders read them. A missing parameter reads as 0 or as
// the empty text. Numbers are read like the C library's atof in the "C" locale: leading blanks,
// an optional sign, the longest prefix that forms a number ("12abc" is 12, ",5" is 0). Values
// reach the models unconverted: radians, metres, plain ratios.
class ModelParameters {
 public:
  struct Ellipsoid {
    double semiMajorAxis;
    double flattening;
    double primeMeridian;
  };
  struct NaturalOrigin {
    double latitude;
    double longitude;
    double scaleFactor;
    double falseEasting;
    double falseNorthing;
  };

  void set(const std::string& name, const std::string& value) { values_[name] = value; }

  double number(const char* name) const;
  std::string text(const char* name) const;

  // "PAR_SEMI_MAJOR_AXIS", "PAR_FLATTENING", "PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE", each with
  // the suffix appended ("" for the ellipsoid of a projection, "_SOURCE", "_TARGET").
  Ellipsoid ellipsoid(const char* suffix = "") const;
  // "PAR_LATITUDE_OF_NATURAL_ORIGIN", "PAR_LONGITUDE_OF_NATURAL_ORIGIN",
  // "PAR_SCALE_FACTOR_AT_NATURAL_ORIGIN", "PAR_FALSE_EASTING", "PAR_FALSE_NORTHING".
  NaturalOrigin naturalOrigin() const;

  // atof in the "C" locale, whatever the process locale is.
  static double parseNumber(const char* text);

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace SpacialReferencing::Scripts
