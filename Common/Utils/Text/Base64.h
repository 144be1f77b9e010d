#pragma once
// Base64 of RFC 4648 (standard alphabet, with padding), used by the Basic authorization of HTTP and NTRIP.
#include <optional>
#include <string>

namespace Util {

std::string EncodeBase64(const std::string& bytes);
// Nothing for a text that is not canonical padded Base64.
std::optional<std::string> DecodeBase64(const std::string& text);

}  // namespace Util
