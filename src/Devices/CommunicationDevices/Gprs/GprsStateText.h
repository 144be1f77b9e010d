#pragma once
// The texts of the dial-up connection states, as the GPRS status display shows them.

#include <string>

namespace Gprs {

// The text of a state number; "Unknown RAS Connection State" for a number without one.
std::wstring StateText(int state);
// Shown when the state cannot be read.
constexpr const wchar_t* kStatusNotAvailable = L"STATUS N/A";

}  // namespace Gprs
