#pragma once
// What the port traffic log may keep of the bytes written to the board: a "set" command of a
// password parameter (a path whose last element holds "pass", such as "/par/net/tcpcl/a/pass")
// keeps its line with the value replaced by "***", so no log file or trace holds the secret.

#include <cstddef>
#include <string>

namespace WQRM {

// The text replacing a secret value.
extern const char* const kMaskedValue;  // "***"

// The lines of `data` (an optional "%tag%", "set,<path>,<value>", an optional "@" checksum, the
// line end) with every secret value masked into `out`. False, and `out` untouched, when nothing
// needed masking.
bool MaskSecretValues(const char* data, std::size_t length, std::string& out);

}  // namespace WQRM
