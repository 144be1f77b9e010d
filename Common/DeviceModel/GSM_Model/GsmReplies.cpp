/*
 * Turns the text of a modem's AT answers into the numbers and short labels that GsmModemModel
 * returns. The functions keep no state and signal unusable input through the return value, such as
 * 3, -1, 999 or false. A signal reading takes two steps, ParseCsqValue and then CsqToDbm, while
 * IdentityText tries QuotedText before its own rule.
 */
#include "DeviceModel/GSM_Model/GsmReplies.h"

#include <algorithm>
#include <cctype>

namespace GsmReply {

namespace {
bool Has(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }
}  // namespace

int PinState(const std::string& answer) {
  if (Has(answer, "READY")) return 0;
  if (Has(answer, "SIM PIN")) return 1;
  if (Has(answer, "SIM PUK")) return 2;
  return 3;
}

int Registration(const std::string& answer) {
  // In the padded form a 0 follows the comma, so ",1" does not match "000,001" and each spelling
  // needs its own test.
  if (Has(answer, "000,001")) return 1;
  if (Has(answer, ",1")) return 1;
  if (Has(answer, "000,002")) return 2;
  if (Has(answer, "000,003")) return 3;
  if (Has(answer, "000,004")) return 4;
  if (Has(answer, "000,005")) return 5;
  return 0;
}

int ParseCsqValue(const std::string& answer) {
  const std::size_t colon = answer.find(':');
  const std::size_t comma = answer.find(',');
  // The last condition also catches a comma ahead of the colon, which would make the substr length
  // below wrap round.
  if (colon == std::string::npos || comma == std::string::npos || comma <= colon + 1) return -1;
  // A decimal read as the C library makes it: blanks first, a sign, then the digits up to the
  // first other character; no digits read as 0.
  const std::string text = answer.substr(colon + 1, comma - colon - 1);
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    // Past 31 every value means "not measured"; the cap only keeps the sum from overflowing.
    value = std::min(value * 10 + (text[i] - '0'), 100000L);
  }
  return static_cast<int>(negative ? -value : value);
}

// 15 gives -113 + 30 = -83; the -1 of a failed parse is out of range and gives 999.
int CsqToDbm(int value) { return value >= 0 && value <= 31 ? -113 + 2 * value : 999; }

std::string PacketText(const std::string& answer, const std::string& other) {
  if (Has(answer, "0")) return "--";
  if (Has(answer, "1")) return "GPRS";
  if (Has(answer, "2")) return "EDGE";
  return other;
}

bool QuotedText(const std::string& answer, std::string& text) {
  const std::size_t open = answer.find('"');
  // The caller's text keeps its old value on this path.
  if (open == std::string::npos) return false;
  const std::size_t close = answer.find('"', open + 1);
  text = close == std::string::npos ? answer.substr(open + 1) : answer.substr(open + 1, close - open - 1);
  return true;
}

bool IdentityText(const std::string& answer, std::string& text) {
  if (QuotedText(answer, text)) return true;
  const std::size_t blank = answer.find(' ');
  if (blank == std::string::npos) return false;
  // A shorter answer yields fewer than 15 characters and still returns true.
  text = answer.substr(blank + 1, 15);
  return true;
}

}  // namespace GsmReply
