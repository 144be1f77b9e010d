/*
 * Looks up script parameters by name and converts them to numbers independently of the process
 * locale. The grouped readers only compose names and go through number, so the rule for missing
 * values is the same for all.
 */
#include "factory/ModelParameters.h"

#include <locale.h>

#include <cstdlib>

namespace SpacialReferencing::Scripts {
namespace {

// Created once, on first use, and kept for the life of the process.
locale_t cLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

}  // namespace

double ModelParameters::parseNumber(const char* text) {
  if (text == nullptr) return 0.0;
  const locale_t locale = cLocale();
  // Fallback when the locale could not be created: strtod follows the process locale, and under a
  // decimal comma "0.9996" reads as 0.
  if (locale == static_cast<locale_t>(nullptr)) return std::strtod(text, nullptr);
  return strtod_l(text, nullptr, locale);
}

double ModelParameters::number(const char* name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? 0.0 : parseNumber(found->second.c_str());
}

std::string ModelParameters::text(const char* name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? std::string() : found->second;
}

ModelParameters::Ellipsoid ModelParameters::ellipsoid(const char* suffix) const {
  const std::string tail = suffix != nullptr ? suffix : "";
  return {number(("PAR_SEMI_MAJOR_AXIS" + tail).c_str()), number(("PAR_FLATTENING" + tail).c_str()),
          number(("PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE" + tail).c_str())};
}

ModelParameters::NaturalOrigin ModelParameters::naturalOrigin() const {
  // The order must match the fields of NaturalOrigin, since the braces fill them by position.
  return {number("PAR_LATITUDE_OF_NATURAL_ORIGIN"), number("PAR_LONGITUDE_OF_NATURAL_ORIGIN"),
          number("PAR_SCALE_FACTOR_AT_NATURAL_ORIGIN"), number("PAR_FALSE_EASTING"),
          number("PAR_FALSE_NORTHING")};
}

}  // namespace SpacialReferencing::Scripts
