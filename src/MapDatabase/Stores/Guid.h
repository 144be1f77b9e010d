#pragma once
// Identifier of every row of the map databases: the program's one GUID record (Utils/Text/Guid.h,
// first three fields as numbers), zero when made, with the forms the map databases keep. In the
// database it is a 16-byte blob in the order in which the bytes appear in the identifier's text
// form; the record image keeps the in-memory layout, little-endian. Its text is read as every
// GUID text is (Util::StringToGuid) and written lower-case without braces.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include <boost/uuid/uuid.hpp>

#include "Utils/Text/Guid.h"

namespace MapsDb {

using GuidBytes = std::array<std::uint8_t, 16>;

struct Guid : GUID {
  Guid() : GUID{} {}
  explicit Guid(const GUID& guid) : GUID(guid) {}

  // A new random (version 4) identifier.
  static Guid New();
  // Text with or without braces, 8-4-4-4-12 hexadecimal digits; anything else gives nil.
  static Guid Parse(const std::string& text);
  // Bytes in text order (the database's blob form); a blob of another length gives nil.
  static Guid FromBlob(const void* bytes, std::size_t size);
  static Guid FromUuid(const boost::uuids::uuid& uuid);
  static Guid FromGUID(const GUID& guid);
  // The 16 bytes as a GUID lies in a little-endian memory.
  static Guid FromMemoryBytes(const std::uint8_t* bytes);

  GuidBytes ToBlob() const;
  boost::uuids::uuid ToUuid() const;
  GUID ToGUID() const;
  GuidBytes ToMemoryBytes() const;
  // Lower-case 8-4-4-4-12 text without braces.
  std::string ToString() const;

  bool IsNil() const;
};

// Inline: every identifier column of every row read goes through it.
inline Guid Guid::FromBlob(const void* bytes, std::size_t size) {
  Guid g;
  if (bytes == nullptr || size != 16) return g;
  const auto* b = static_cast<const std::uint8_t*>(bytes);
  g.Data1 = (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
  g.Data2 = static_cast<std::uint16_t>((b[4] << 8) | b[5]);
  g.Data3 = static_cast<std::uint16_t>((b[6] << 8) | b[7]);
  std::memcpy(g.Data4, b + 8, 8);
  return g;
}

bool operator==(const Guid& a, const Guid& b);
bool operator!=(const Guid& a, const Guid& b);
bool operator<(const Guid& a, const Guid& b);

}  // namespace MapsDb
