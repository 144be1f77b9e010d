#pragma once
// The 16-byte identifier record in the layout the stored data and peers expect: Data1 32-bit,
// Data2 and Data3 16-bit, all three in the machine's (little-endian) order, Data4 eight bytes in
// text order. Its text form is 8-4-4-4-12 hexadecimal digits.

#include <cstdint>
#include <cstring>

struct GUID {
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];
};

inline bool operator==(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }
inline bool operator!=(const GUID& a, const GUID& b) { return !(a == b); }

static_assert(sizeof(GUID) == 16, "GUID must be 16 bytes");
