#pragma once
// pppd's log lines turned into connection states.

#include <string>

namespace Host {
namespace DialUp {

// The state a log line moves the link to; -1 when the line says nothing about the state.
int StateOfPppdLine(const std::string& line);

}  // namespace DialUp
}  // namespace Host
