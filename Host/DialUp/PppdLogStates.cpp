/*
 * Searches a pppd log line for known fragments, in the fixed order of one table.
 */
#include "DialUp/PppdLogStates.h"

#include "DialUp/IDialUp.h"

#include <utility>

namespace Host {
namespace DialUp {

// The match is case-sensitive and may lie anywhere in the line: "PAP authentication failed" gives
// kDisconnected through its last two words, while "Using interface ppp0" passes the whole table
// and gives -1.
int StateOfPppdLine(const std::string& line) {
  // The first matching fragment wins: failures are listed before the success lines they resemble.
  static const std::pair<const char*, int> kFragments[] = {
      {"Connect script failed", kDisconnected},
      {"authentication failed", kDisconnected},
      {"Connection terminated", kDisconnected},
      {"Modem hangup", kDisconnected},
      {"Hangup (SIGHUP)", kDisconnected},
      {"Terminating on signal", kDisconnected},
      {"Exit.", kDisconnected},
      {"Failed to open", kDisconnected},
      {"Serial port initialized", kPortOpened},
      {"Serial connection established", kDeviceConnected},
      {"Connect: ", kAuthenticate},
      {"authentication succeeded", kAuthenticated},
      {"local  IP address", kConnected},
  };
  for (const auto& fragment : kFragments)
    if (line.find(fragment.first) != std::string::npos) return fragment.second;
  return -1;
}

}  // namespace DialUp
}  // namespace Host
