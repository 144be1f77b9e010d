#pragma once
// The reading of the phone module's AT answers: each is a case-sensitive search anywhere in the
// answer, so echo, line ends and "OK" may surround the words.

#include <string>

namespace GsmReply {

// 0 READY, 1 SIM PIN, 2 SIM PUK, 3 anything else.
int PinState(const std::string& answer);
// 0..5 from "+CREG?" / "+CGREG?"; the plain form is understood for home registration only.
int Registration(const std::string& answer);
// The text between the first ":" and the first "," read as a decimal integer (blanks first, a
// sign, the digits up to the first other character); -1 when nothing lies between them.
int ParseCsqValue(const std::string& answer);
// -113 + 2 n for 0..31, else 999 (not measured).
int CsqToDbm(int value);
// "0" gives "--", else "1" "GPRS", else "2" "EDGE", else `other` (searched in that order).
std::string PacketText(const std::string& answer, const std::string& other);
// The text after the first double quote up to the next one (the rest without a second one);
// false when there is no double quote.
bool QuotedText(const std::string& answer, std::string& text);
// The identity: quoted text, else the 15 characters after the first blank.
bool IdentityText(const std::string& answer, std::string& text);

}  // namespace GsmReply
