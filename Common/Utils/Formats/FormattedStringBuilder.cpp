/*
 * Renders the composed message as UTF-8, replacing the output text.
 */
#include "Utils/Formats/FormattedStringBuilder.h"

#include "Utils/Text/TextConversion.h"

namespace Util {

void FormattedStringBuilder::ToString(std::string& out) const { out = WideToUtf8(Str()); }

}  // namespace Util
