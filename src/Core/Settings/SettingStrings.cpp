#include "Core/Settings/SettingStrings.h"

#include "Core/Settings/SettingAccessors.h"
#include "Utils/Text/TextConversion.h"

namespace Settings {

std::string GetValueString(const std::string& id) { return Util::WideToUtf8(GetValueTextById(id)); }

}  // namespace Settings
