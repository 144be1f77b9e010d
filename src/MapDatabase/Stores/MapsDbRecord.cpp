#include "MapDatabase/Stores/MapsDbRecord.h"

#include <cstring>

#include "MapDatabase/Stores/ResultCodes.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Time/Mjd.h"
#include "Utils/Time/UniqueTimeStamp.h"

namespace MapsDb {
namespace {

constexpr std::size_t kHeaderSize = 32;

void PutU32(std::uint8_t* out, std::uint32_t v, bool bigEndian) {
  for (int i = 0; i < 4; ++i) {
    const int shift = bigEndian ? (3 - i) * 8 : i * 8;
    out[i] = static_cast<std::uint8_t>(v >> shift);
  }
}

std::uint32_t GetU32(const std::uint8_t* in, bool bigEndian) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) {
    const int shift = bigEndian ? (3 - i) * 8 : i * 8;
    v |= std::uint32_t{in[i]} << shift;
  }
  return v;
}

void PutDouble(std::uint8_t* out, double d, bool bigEndian) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &d, sizeof bits);
  for (int i = 0; i < 8; ++i) {
    const int shift = bigEndian ? (7 - i) * 8 : i * 8;
    out[i] = static_cast<std::uint8_t>(bits >> shift);
  }
}

double GetDouble(const std::uint8_t* in, bool bigEndian) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) {
    const int shift = bigEndian ? (7 - i) * 8 : i * 8;
    bits |= std::uint64_t{in[i]} << shift;
  }
  double d = 0.0;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

}  // namespace

int MapsDbRecord::NewID() {
  SetID(Guid::New());
  return Result::Ok;
}

int MapsDbRecord::NewName() {
  std::wstring stamp;
  if (!Util::UniqueTimeStamp::Instance().Get(stamp)) return Result::SqliteFailed;
  name_ = stamp;
  return Result::Ok;
}

void MapsDbRecord::Clear() {
  id_ = Guid{};
  name_.clear();
  ctime_ = 0.0;
  otype_ = 0;
}

void MapsDbRecord::SetTimeNow() { ctime_ = Util::NowMjd(); }

int MapsDbRecord::GetSize(int& size) const {
  const std::string utf8 = Util::WideToUtf8(name_);
  if (utf8.empty() && !name_.empty()) return Result::SqliteFailed;
  size = static_cast<int>(kHeaderSize + utf8.size() + 1);
  return Result::Ok;
}

int MapsDbRecord::Serialize(std::uint8_t* buffer, std::size_t capacity, std::size_t* written,
                            bool bigEndian) const {
  if (buffer == nullptr || written == nullptr) return Result::BadArgument;
  int size = 0;
  const int rc = GetSize(size);
  if (rc != Result::Ok) return rc;
  if (capacity < static_cast<std::size_t>(size)) return Result::TooLong;
  PutU32(buffer, static_cast<std::uint32_t>(size), bigEndian);
  const GuidBytes idBytes = id_.ToMemoryBytes();
  std::memcpy(buffer + 4, idBytes.data(), idBytes.size());
  PutU32(buffer + 20, static_cast<std::uint32_t>(otype_), bigEndian);
  PutDouble(buffer + 24, ctime_, bigEndian);
  const std::string utf8 = Util::WideToUtf8(name_);
  std::memcpy(buffer + kHeaderSize, utf8.c_str(), utf8.size() + 1);
  *written = kHeaderSize + utf8.size() + 1;
  return Result::Ok;
}

int MapsDbRecord::Deserialize(const std::uint8_t* buffer, std::size_t length, int* sizeOut,
                              std::size_t* usedOut, bool bigEndian) {
  int sizeDummy = 0;
  std::size_t usedDummy = 0;
  int& size = sizeOut != nullptr ? *sizeOut : sizeDummy;
  std::size_t& used = usedOut != nullptr ? *usedOut : usedDummy;
  size = 0;
  used = 0;
  if (buffer == nullptr || length < 4) return Result::BadArgument;
  size = static_cast<int>(GetU32(buffer, bigEndian));
  if (size > 0 && length < static_cast<std::size_t>(size)) return Result::BadValue;
  if (size < 20) return Result::SqliteFailed;
  SetID(Guid::FromMemoryBytes(buffer + 4));
  if (size < 24) return Result::BadValue;
  SetType(static_cast<int>(GetU32(buffer + 20, bigEndian)));
  if (size < 32) return Result::BadValue;
  ctime_ = GetDouble(buffer + 24, bigEndian);
  if (size == static_cast<int>(kHeaderSize)) {
    name_.clear();
    used = kHeaderSize;
    return Result::Ok;
  }
  const char* text = reinterpret_cast<const char*>(buffer + kHeaderSize);
  const std::size_t room = static_cast<std::size_t>(size) - kHeaderSize;
  const void* zero = std::memchr(text, 0, room);
  if (zero == nullptr) return Result::SqliteFailed;
  const std::size_t textLength = static_cast<const char*>(zero) - text;
  const std::string utf8(text, textLength);
  std::wstring name = Util::Utf8ToWide(utf8);
  if (name.empty() && !utf8.empty()) return Result::SqliteFailed;
  name_ = std::move(name);
  used = kHeaderSize + textLength + 1;
  return Result::Ok;
}

}  // namespace MapsDb
