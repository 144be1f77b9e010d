#pragma once
// The palette and metrics table shared by the picture generator and the default theme: named
// colours ("colour.blue", 0xAARRGGBB) and layout metrics in pixels ("metric.icon.small").

#include <cstdint>
#include <map>
#include <string>

namespace AssetGen {

class Palette {
 public:
  static Palette Read(const std::string& path);

  // A colour by its short name ("blue" for "colour.blue") or an 8-digit hex value. False when
  // neither fits.
  bool FindColour(const std::string& name, uint32_t& argb) const;
  // A metric by its short name ("icon.small" for "metric.icon.small") or a plain number.
  bool FindMetric(const std::string& name, unsigned& pixels) const;

  void Set(const std::string& name, const std::string& value) { values_[name] = value; }

 private:
  std::map<std::string, std::string> values_;
};

// "ff1f6fb5" -> 0xff1f6fb5; false for anything other than 8 hex digits.
bool ParseArgb(const std::string& text, uint32_t& argb);

}  // namespace AssetGen
