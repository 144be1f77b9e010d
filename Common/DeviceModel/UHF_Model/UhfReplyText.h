#pragma once
// How the UHF modem models turn the bytes of one read window into a reply: the text ends at the
// first zero byte, a reply longer than one character loses its two-character line end, numbers
// are whole decimal texts. The frequency and level replies carry a unit behind a blank; their
// digits are cut out by position, with every position checked first.

#include <string>
#include <vector>

namespace UhfReply {

// The bytes up to the first zero byte.
std::string TextOf(const std::vector<unsigned char>& bytes);
// Drops the last two characters when the text is longer than one character.
std::string WithoutLineEnd(const std::string& text);
// The whole text as a decimal integer (sign allowed), else -1.
int DecimalOr(const std::string& text, int fallback = -1);
// "0x1F" style hexadecimal when the text holds "0x", else decimal; -1 when neither.
int ScramblingValue(const std::string& text);
// "433.125000 MHz": the digits around the point as Hz; false when the reply has no "M", or fewer
// than four characters in front of its blank.
bool RxFrequencyHz(const std::string& text, int& hz);
// "1545.123456 MHz": the ten digits without the point; empty when the reply has no "M" or too
// few characters in front of it.
std::string LBandFrequencyDigits(const std::string& text);
// "-95 dBm": the number before the blank in front of "d"; false without "d".
bool LevelDbm(const std::string& text, int& value);
// Spacing code 0-3 as kHz (25, 12.5, 6.25, 20); false for any other text.
bool SpacingKhz(const std::string& code, double& khz);
// Shortest decimal text of a spacing ("6.25", "12.5", "25", "20").
std::string SpacingText(double khz);

}  // namespace UhfReply
