#pragma once
// Bytes from text and back, for buffer tests that speak in readable strings.

#include <string>
#include <vector>

namespace TestSupport {

using Bytes = std::vector<unsigned char>;

inline Bytes B(const std::string& text) { return Bytes(text.begin(), text.end()); }
inline std::string S(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace TestSupport
