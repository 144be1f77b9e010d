#pragma once
// The three user settings that the display formats follow, read afresh for every text so that a
// change shows at the next one. The application plugs its settings model in with an adapter.

#include <memory>
#include <string>

namespace CS {

class IFormatSettingsReader {
 public:
  virtual ~IFormatSettingsReader() = default;
  // "Stng/Units/Coordinates": "ANGLE_DMS", "ANGLE_COMPACT_DMS" or "ANGLE_DEGREE".
  virtual std::wstring CoordinateFormat() const = 0;
  // "Stng/Units/Distance": "LENGTH_METRIC", "LENGTH_US_FEET" or "LENGTH_INT_FEET".
  virtual std::wstring DistanceUnit() const = 0;
  // "Stng/Common/Language/Language": "en-US", "ru-RU", "pl-PL", ...
  virtual std::wstring Language() const = 0;
};

// The reader used by the format functions that take none. Until one is installed they read
// degrees-minutes-seconds, metres and "en-US". Installing null restores those defaults.
void SetFormatSettingsReader(std::shared_ptr<const IFormatSettingsReader> reader);
std::shared_ptr<const IFormatSettingsReader> GetFormatSettingsReader();

}  // namespace CS
