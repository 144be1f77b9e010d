#pragma once
// The one check of every path and value the receiver services place into a command line: a text
// with '"', ';', '%', '@', CR, LF or any other control character could end the command and start
// another one, so it is refused and nothing is sent.

#include <string>

namespace WQRM {

bool IsSafeCommandText(const std::string& text);

}  // namespace WQRM
