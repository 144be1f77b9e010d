/*
 * Makes kit strings from wide text; UTF-8 text is widened first and then takes the same path.
 */
#include "MapControl/Control/KitTextConversions.h"

#include "GUILIANI_Ex/KitStrings/KitStrings.h"
#include "Utils/Text/TextConversion.h"

eC_String ToGuilianiString(const std::wstring& text) { return WStringToGuilianiString(text); }

eC_String ToGuilianiStringFromText(const std::string& text) { return ToGuilianiString(Util::Utf8ToWide(text)); }
