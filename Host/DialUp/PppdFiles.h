#pragma once
// The texts pppd is given for an entry: its option ("peer") file and the chat script that
// prepares the packet-data context and dials. Values are checked before they get here
// (DialValues.h); the builders quote them, and escape the user name's quotes and backslashes.

#include "DialUp/IDialUp.h"

#include <string>

namespace Host {
namespace DialUp {

// AT+CGDCONT=<id>,"IP","<apn>" then ATD<number>, expecting OK and CONNECT; BUSY, NO CARRIER
// and ERROR abort.
std::string ChatScriptText(const DialEntry& entry);
// The pppd options: device, rate, hardware flow control, the connect command running chat on
// the script, the user name, refuse-pap / refuse-chap from the flags. No password.
std::string PeerFileText(const DialEntry& entry, const std::string& chatProgram, const std::string& chatScriptPath);

// A word for the option file: between double quotes, with \" and \\ for a quote and a
// backslash, as pppd reads them back.
std::string QuotedOptionWord(const std::string& text);

// Characters a path may hold to be placed in the connect command, which pppd runs through a
// shell: A-Z a-z 0-9 / . _ -
bool IsPlainPath(const std::string& path);

// Creates (or narrows) the folder to mode 0700 and writes the file with mode 0600, replacing it
// whole. False on any failure.
bool WritePrivateFile(const std::string& folder, const std::string& fileName, const std::string& text);

}  // namespace DialUp
}  // namespace Host
