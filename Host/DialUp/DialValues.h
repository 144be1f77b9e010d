#pragma once
// Checks of the values that reach a modem command, a chat script or a pppd option file: each
// refuses only what could end the quoted string or the command line it goes into.

#include <string>

namespace Host {
namespace DialUp {

constexpr std::size_t kMaxApnLength = 62;

// 0..62 bytes, none a control byte, a quote of either kind, a backslash or a caret (the chat
// program turns "\x" and "^x" into other bytes). Empty asks the network for its default.
bool IsValidApn(const std::string& apn);
// 1..3 digits.
bool IsValidPdpId(const std::string& id);
// A user name: no control byte (it would end the option file's line); quotes and backslashes
// are escaped there (QuotedOptionWord). May be empty.
bool IsValidUserName(const std::string& text);
// A password goes to pppd on a pipe and is read there as a C string: only a NUL byte cannot
// reach it whole.
bool IsValidPassword(const std::string& text);
// A dial number: 1..32 of 0-9 * # +
bool IsValidNumber(const std::string& number);

}  // namespace DialUp
}  // namespace Host
