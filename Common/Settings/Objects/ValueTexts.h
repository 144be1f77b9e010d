#pragma once
// The shared value texts: booleans are stored as "on" and "off".

#include <string>

namespace Settings {

const std::wstring& OnText();
const std::wstring& OffText();
const std::wstring& EmptyWideText();

}  // namespace Settings
