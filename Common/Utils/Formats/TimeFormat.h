#pragma once
// Date and time texts in the manner of ISO C strftime and asctime, with fixed English day and
// month names. AscTime and CTime share one result buffer for the whole process: not safe for
// concurrent use, and each call overwrites the text of the one before.

#include <cstdint>
#include <ctime>

namespace Util {

// Copies the pattern into out with its conversions and ends it with a zero byte. "%0" takes the
// next argument as a zero-terminated text; "%1" to "%4" take it as an unsigned 32-bit number and
// write exactly that many digits of it (the lowest ones, with leading zeros). The caller sizes
// out for the result.
void FormatDigits(char* out, const char* pattern, ...);

// Writes the format with its conversions (%a %A %b %B %c %d %H %I %j %m %M %p %S %U %w %W %x %X
// %y %Y %Z %%; any other character after "%" is written with its "%") and a zero byte. Gives the
// number of characters without the zero byte, or 0 when they do not fit; the last byte of the
// buffer is then the zero byte. A size below 1 writes nothing.
int FormatTime(char* buffer, int size, const char* format, const struct tm* time);

// "%c\n" of the record: "Wed Jan 02 02:03:55 1980\n".
const char* AscTime(const struct tm* time);
// AscTime of the local time of the seconds; null when they have no local time.
const char* CTime(const std::int64_t* time);

}  // namespace Util
