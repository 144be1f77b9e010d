/*
 * Plain parsing functions without shared state. The model first drops the line end where the
 * format needs it, then passes the text to the parser for that value. Bad input is reported by -1,
 * false or an empty text, depending on the function.
 */
#include "DeviceModel/UHF_Model/UhfReplyText.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace UhfReply {

std::string TextOf(const std::vector<unsigned char>& bytes) {
  // Without a zero byte, find returns the end and the whole window is kept.
  const auto end = std::find(bytes.begin(), bytes.end(), 0);
  return std::string(bytes.begin(), end);
}

std::string WithoutLineEnd(const std::string& text) { return text.size() > 1 ? text.substr(0, text.size() - 2) : text; }

int DecimalOr(const std::string& text, int fallback) {
  if (text.empty()) return fallback;
  // strtol sets errno only on failure, so an old value must be cleared first. The explicit bounds
  // matter where long is wider than int.
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (end != text.c_str() + text.size() || errno == ERANGE || value < -2147483647L - 1 || value > 2147483647L) return fallback;
  return static_cast<int>(value);
}

int ScramblingValue(const std::string& text) {
  const std::size_t at = text.find("0x");
  if (at == std::string::npos) return DecimalOr(text);
  const std::string digits = text.substr(at + 2);
  // Eight hexadecimal digits are 32 bits, so strtoul cannot overflow.
  if (digits.empty() || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos || digits.size() > 8) return -1;
  return static_cast<int>(std::strtoul(digits.c_str(), nullptr, 16));
}

bool RxFrequencyHz(const std::string& text, int& hz) {
  const std::size_t m = text.find('M');
  if (m == std::string::npos || m < 1) return false;
  const std::string kept = text.substr(0, m - 1);
  // Three digits, the point, then the fraction (which may be missing); a shorter text has no
  // place for the fraction to start.
  if (kept.size() < 4) return false;
  // "433.125000" gives "433" and "125000", hence 433125000. With exactly four characters,
  // substr(4) starts at the end, which is allowed and yields an empty fraction.
  hz = DecimalOr(kept.substr(0, 3) + kept.substr(4, 6));
  return true;
}

std::string LBandFrequencyDigits(const std::string& text) {
  const std::size_t m = text.find('M');
  if (m == std::string::npos || m < 1) return "";
  const std::string kept = text.substr(0, m - 1);
  // Four digits, the point, then the fraction; with less than the four digits nothing is read.
  if (kept.size() < 5) return "";
  return kept.substr(0, 4) + kept.substr(5, 6);
}

bool LevelDbm(const std::string& text, int& value) {
  const std::size_t d = text.find('d');
  if (d == std::string::npos) return false;
  // A "d" in first place has no number before it, and d - 1 would wrap around.
  value = d < 1 ? -1 : DecimalOr(text.substr(0, d - 1));
  return true;
}

bool SpacingKhz(const std::string& code, double& khz) {
  static const struct {
    const char* code;
    double khz;
  } table[] = {{"0", 25.0}, {"1", 12.5}, {"2", 6.25}, {"3", 20.0}};
  for (const auto& row : table)
    if (code == row.code) {
      khz = row.khz;
      return true;
    }
  khz = 0.0;
  return false;
}

std::string SpacingText(double khz) {
  // Exact comparison works because these four values have exact binary forms and come unchanged
  // from the table above.
  if (khz == 6.25) return "6.25";
  if (khz == 12.5) return "12.5";
  if (khz == 25.0) return "25";
  if (khz == 20.0) return "20";
  return "0";
}

}  // namespace UhfReply
