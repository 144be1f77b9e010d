#pragma once
// The display formats of the coordinate library read the coordinate format, the distance unit and
// the language through CS::IFormatSettingsReader. This one reads them from the settings model at
// every call, so a change of any of them shows at the next text; the program installs it at
// start-up (CS::SetFormatSettingsReader), without which every position would read as
// degrees-minutes-seconds in metres whatever the user chose.

#include "Coordinates/IFormatSettingsReader.h"

namespace Core {

class FormatSettingsFromModel : public CS::IFormatSettingsReader {
 public:
  std::wstring CoordinateFormat() const override;
  std::wstring DistanceUnit() const override;
  std::wstring Language() const override;
};

}  // namespace Core
