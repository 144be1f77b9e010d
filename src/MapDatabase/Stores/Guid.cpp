/*
 * Converts an identifier between its numeric fields, the text-order blob, the little-endian memory
 * image and text. ToBlob is the hub: the uuid, the memory image, the text, the nil test and the
 * comparisons are all derived from it, so a change to its byte order would change them together.
 */
#include "MapDatabase/Stores/Guid.h"

#include <cstring>

#include <boost/uuid/random_generator.hpp>

#include "Utils/Text/GuidConversion.h"
#include "Utils/Text/TextConversion.h"

namespace MapsDb {
Guid Guid::New() {
  // One generator per thread, so calls need no lock and the generator is set up once in each
  // thread.
  thread_local boost::uuids::random_generator generator;
  return FromUuid(generator());
}

Guid Guid::Parse(const std::string& text) { return FromGUID(Util::StringToGuid(Util::Utf8ToWide(text))); }

Guid Guid::FromGUID(const GUID& guid) { return Guid(guid); }

GUID Guid::ToGUID() const { return *this; }

Guid Guid::FromUuid(const boost::uuids::uuid& uuid) { return FromBlob(uuid.data, 16); }

Guid Guid::FromMemoryBytes(const std::uint8_t* b) {
  Guid g;
  // Bytes 04 03 02 01 give Data1 = 0x01020304. Data4 is a plain byte array, so it is copied
  // unturned.
  g.Data1 = (std::uint32_t{b[3]} << 24) | (std::uint32_t{b[2]} << 16) | (std::uint32_t{b[1]} << 8) | b[0];
  g.Data2 = static_cast<std::uint16_t>((b[5] << 8) | b[4]);
  g.Data3 = static_cast<std::uint16_t>((b[7] << 8) | b[6]);
  std::memcpy(g.Data4, b + 8, 8);
  return g;
}

GuidBytes Guid::ToBlob() const {
  GuidBytes b{};
  b[0] = static_cast<std::uint8_t>(Data1 >> 24);
  b[1] = static_cast<std::uint8_t>(Data1 >> 16);
  b[2] = static_cast<std::uint8_t>(Data1 >> 8);
  b[3] = static_cast<std::uint8_t>(Data1);
  b[4] = static_cast<std::uint8_t>(Data2 >> 8);
  b[5] = static_cast<std::uint8_t>(Data2);
  b[6] = static_cast<std::uint8_t>(Data3 >> 8);
  b[7] = static_cast<std::uint8_t>(Data3);
  std::memcpy(b.data() + 8, Data4, 8);
  return b;
}

boost::uuids::uuid Guid::ToUuid() const {
  boost::uuids::uuid u{};
  const GuidBytes b = ToBlob();
  std::memcpy(u.data, b.data(), 16);
  return u;
}

GuidBytes Guid::ToMemoryBytes() const {
  GuidBytes b = ToBlob();
  // Reverses the 4-, 2- and 2-byte fields in place, which makes this the inverse of
  // FromMemoryBytes.
  std::swap(b[0], b[3]);
  std::swap(b[1], b[2]);
  std::swap(b[4], b[5]);
  std::swap(b[6], b[7]);
  return b;
}

std::string Guid::ToString() const { return Util::UuidToString(ToUuid()); }

bool Guid::IsNil() const { return *this == Guid(); }

bool operator==(const Guid& a, const Guid& b) { return a.ToBlob() == b.ToBlob(); }
bool operator!=(const Guid& a, const Guid& b) { return !(a == b); }
// Orders by bytes in text order, the order in which SQLite sorts the stored blobs too.
bool operator<(const Guid& a, const Guid& b) { return a.ToBlob() < b.ToBlob(); }

}  // namespace MapsDb
