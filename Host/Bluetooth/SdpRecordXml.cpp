/*
 * Turns a binary SDP service record into XML text in one forward pass. SdpRecordXml checks the
 * outer sequence and walks its pairs of attribute id and value; Element writes one value and, for
 * a sequence or alternative, recurses through Elements. All of them advance the same Reader, so
 * each must consume exactly the bytes of its own element. Any malformed or unsupported element
 * returns false up the chain and ends as an empty string, so a partial document never reaches the
 * caller.
 */
#include "Bluetooth/SdpRecordXml.h"

#include <cstdio>

namespace Bluetooth {
namespace {

// Keeps a reference to the bytes, which must outlive it. at_ never passes the end, so the
// subtractions in the bounds checks cannot wrap, and a refused read consumes nothing.
class Reader {
 public:
  explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  bool AtEnd() const { return at_ >= bytes_.size(); }
  std::size_t Position() const { return at_; }

  bool Number(std::size_t size, std::uint64_t& value) {
    if (size > 8 || bytes_.size() - at_ < size) return false;
    value = 0;
    // Big-endian: the bytes 11 01 give 0x11 << 8 | 0x01 = 0x1101.
    for (std::size_t i = 0; i < size; ++i) value = value << 8 | bytes_[at_++];
    return true;
  }

  bool Bytes(std::size_t size, std::vector<std::uint8_t>& out) {
    if (bytes_.size() - at_ < size) return false;
    out.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + size));
    at_ += size;
    return true;
  }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t at_ = 0;
};

std::string Hex(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  char pair[3];
  for (std::uint8_t byte : bytes) {
    std::snprintf(pair, sizeof pair, "%02x", byte);
    text += pair;
  }
  return text;
}

std::string HexNumber(std::uint64_t value, std::size_t size) {
  char text[24];
  // Two digits per byte keep the leading zeros: 3 in two bytes becomes 0x0003. Signed values come
  // out as their raw bits, so -1 in one byte is 0xff.
  std::snprintf(text, sizeof text, "0x%0*llx", static_cast<int>(size * 2), static_cast<unsigned long long>(value));
  return text;
}

// True when the bytes can stand unescaped in a double-quoted XML attribute; anything else,
// including all non-ASCII text, is written as hex. Empty text counts as plain.
bool IsPlainText(const std::vector<std::uint8_t>& bytes) {
  for (std::uint8_t byte : bytes)
    if (byte < 0x20 || byte > 0x7E || byte == '"' || byte == '&' || byte == '<' || byte == '>') return false;
  return true;
}

// The length of an element whose size index is 5, 6 or 7.
bool VariableLength(Reader& in, int sizeIndex, std::size_t& length) {
  std::uint64_t value = 0;
  // Index 5, 6 or 7 means that the length itself takes 1, 2 or 4 bytes.
  static const std::size_t kWidth[] = {1, 2, 4};
  if (sizeIndex < 5 || !in.Number(kWidth[sizeIndex - 5], value)) return false;
  length = static_cast<std::size_t>(value);
  return true;
}

bool Element(Reader& in, std::string& xml, int depth);

bool Elements(Reader& in, std::size_t end, std::string& xml, int depth) {
  while (in.Position() < end)
    if (!Element(in, xml, depth)) return false;
  // An element may run past the end of its container. With a declared length of 2 and an inner
  // element of 3 bytes the position ends one beyond, and the record is refused.
  return in.Position() == end;
}

bool Element(Reader& in, std::string& xml, int depth) {
  // Bounds the recursion, since the nesting comes from the input. Attribute values start at depth
  // 2, which leaves 15 levels.
  if (depth > 16) return false;
  std::uint64_t header = 0;
  if (!in.Number(1, header)) return false;
  // The upper five bits are the type, the lower three the size index: 0x09 is type 1, index 1, a
  // uint16.
  const int type = static_cast<int>(header >> 3);
  const int sizeIndex = static_cast<int>(header & 7);
  static const std::size_t kFixed[] = {1, 2, 4, 8, 16};
  const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
  std::uint64_t value = 0;
  std::vector<std::uint8_t> bytes;
  switch (type) {
    case 1:    // unsigned integer
    case 2: {  // signed integer
      if (sizeIndex > 3) return false;  // 128-bit numbers are not used in service records here
      const std::size_t size = kFixed[sizeIndex];
      if (!in.Number(size, value)) return false;
      const char* kinds[2][4] = {{"uint8", "uint16", "uint32", "uint64"}, {"int8", "int16", "int32", "int64"}};
      xml += indent + "<" + kinds[type - 1][sizeIndex] + " value=\"" + HexNumber(value, size) + "\" />\n";
      return true;
    }
    case 3: {  // UUID
      if (sizeIndex == 1 || sizeIndex == 2) {
        const std::size_t size = kFixed[sizeIndex];
        if (!in.Number(size, value)) return false;
        xml += indent + "<uuid value=\"" + HexNumber(value, size) + "\" />\n";
        return true;
      }
      // Index 4 is the full 16-byte form; its 32 hex digits are split 8-4-4-4-12.
      if (sizeIndex != 4 || !in.Bytes(16, bytes)) return false;
      const std::string hex = Hex(bytes);
      xml += indent + "<uuid value=\"" + hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" +
             hex.substr(16, 4) + "-" + hex.substr(20) + "\" />\n";
      return true;
    }
    case 4:    // text
    case 8: {  // URL
      std::size_t length = 0;
      if (!VariableLength(in, sizeIndex, length) || !in.Bytes(length, bytes)) return false;
      const char* kind = type == 4 ? "text" : "url";
      if (IsPlainText(bytes))
        xml += indent + "<" + kind + " value=\"" + std::string(bytes.begin(), bytes.end()) + "\" />\n";
      else
        xml += indent + "<" + kind + " encoding=\"hex\" value=\"" + Hex(bytes) + "\" />\n";
      return true;
    }
    case 5:  // boolean
      if (sizeIndex != 0 || !in.Number(1, value)) return false;
      xml += indent + (value ? "<boolean value=\"true\" />\n" : "<boolean value=\"false\" />\n");
      return true;
    case 6:    // sequence
    case 7: {  // alternative
      std::size_t length = 0;
      if (!VariableLength(in, sizeIndex, length)) return false;
      const char* kind = type == 6 ? "sequence" : "alternate";
      xml += indent + "<" + kind + ">\n";
      // The position is read after the length field, so the end counts from the first content
      // byte.
      if (!Elements(in, in.Position() + length, xml, depth + 1)) return false;
      xml += indent + "</" + kind + ">\n";
      return true;
    }
    default:
      // Nil (type 0) and unknown types refuse the whole record.
      return false;
  }
}

}  // namespace

std::string SdpRecordXml(const std::vector<std::uint8_t>& record) {
  Reader in(record);
  std::uint64_t header = 0;
  std::size_t length = 0;
  // The outer sequence must fill the record exactly. For 35 05 09 00 01 08 07 the header takes 2
  // bytes and declares 5, matching the size of 7; the content is attribute 0x0001 with the uint8
  // value 0x07.
  if (!in.Number(1, header) || header >> 3 != 6 || !VariableLength(in, static_cast<int>(header & 7), length) ||
      in.Position() + length != record.size())
    return std::string();
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<record>\n";
  while (!in.AtEnd()) {
    std::uint64_t idHeader = 0;
    std::uint64_t id = 0;
    // An attribute id must be a uint16, header 0x09. An id with no value after it fails in
    // Element.
    if (!in.Number(1, idHeader) || idHeader != 0x09 || !in.Number(2, id)) return std::string();
    xml += "  <attribute id=\"" + HexNumber(id, 2) + "\">\n";
    if (!Element(in, xml, 2)) return std::string();
    xml += "  </attribute>\n";
  }
  return xml + "</record>\n";
}

}  // namespace Bluetooth
