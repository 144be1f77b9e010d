#pragma once
// One typed row of a Params table: the owning object's ID (nil for file-wide values), the name and
// a value of one of the types below.

#include <cstdint>
#include <string>
#include <vector>

#include "MapDatabase/Stores/Guid.h"

namespace MapsDb {

namespace ParamType {
constexpr int None = 0;
constexpr int Integer = 1;
constexpr int Text = 2;
constexpr int TextAlt = 4;  // read back as Text
constexpr int Binary = 8;
constexpr int Real = 16;
}  // namespace ParamType

class ParamValue {
 public:
  ParamValue() = default;

  const Guid& Id() const { return id_; }
  void SetId(const Guid& id) { id_ = id; }
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  void SetName(const std::wstring& name);

  int Type() const { return type_; }
  int Size() const { return size_; }

  void SetInt(std::int64_t value);
  void SetReal(double value);
  // Text values are kept as UTF-8; their size counts the terminator, as stored files expect.
  void SetText(const std::string& utf8);
  void SetTextUtf16(const std::wstring& text);
  void SetBlob(const std::uint8_t* bytes, int count);

  std::int64_t IntValue() const { return int_; }
  double RealValue() const { return real_; }
  const std::string& TextValue() const { return text_; }
  const std::vector<std::uint8_t>& BlobValue() const { return blob_; }

  // 0 for no value, 4 integer, 8 real, the byte count of a blob, -1 otherwise.
  int ValueSize() const;
  bool IsValid() const { return !name_.empty() && type_ != ParamType::None; }
  void Reset();
  void ClearValue();

 private:
  Guid id_;
  std::string name_;
  int type_ = ParamType::None;
  int size_ = 0;
  std::int64_t int_ = 0;
  double real_ = 0.0;
  std::string text_;
  std::vector<std::uint8_t> blob_;
};

}  // namespace MapsDb
