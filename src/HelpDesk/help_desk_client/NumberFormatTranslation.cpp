#include "HelpDesk/help_desk_client/NumberFormatTranslation.h"

#include "Core/Text/Translation.h"
#include "Utils/Text/TextConversion.h"

namespace NSHelpDeskServiceClasses {

std::string TranslateNumberFormat(const std::string& format) {
  // Spelled out one by one so that the language files' scan finds each format.
  if (format == "%1$.2lf") return Util::WideToUtf8(TranslateUtf8("%1$.2lf", "No name group"));
  if (format == "%1$lu") return Util::WideToUtf8(TranslateUtf8("%1$lu", "No name group"));
  if (format == "%1$.1lf") return Util::WideToUtf8(TranslateUtf8("%1$.1lf", "No name group"));
  return format;
}

}  // namespace NSHelpDeskServiceClasses
