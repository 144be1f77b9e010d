#pragma once
// Long reply values travel in several "RE" messages with the same tag. The receiving side joins
// the parts until the braces of the joined text balance, so a value is cut only where that stays
// true: it must be one braced list, and no cut may fall inside a quoted text or before a space
// (leading spaces of a part are dropped on arrival).

#include <string>
#include <vector>

namespace GnssSim {

// The parts of a value, each at most `limit` characters; the whole value when it is short or
// cannot be cut safely.
std::vector<std::string> SplitReplyValue(const std::string& value, std::size_t limit);

}  // namespace GnssSim
