#include "MapDatabase/Stores/ParamValue.h"

#include "Utils/Text/TextConversion.h"

namespace MapsDb {

void ParamValue::SetName(const std::wstring& name) { name_ = Util::WideToUtf8(name); }

void ParamValue::SetInt(std::int64_t value) {
  ClearValue();
  type_ = ParamType::Integer;
  size_ = 4;
  int_ = value;
}

void ParamValue::SetReal(double value) {
  ClearValue();
  type_ = ParamType::Real;
  size_ = 8;
  real_ = value;
}

void ParamValue::SetText(const std::string& utf8) {
  ClearValue();
  type_ = ParamType::Text;
  text_ = utf8;
  size_ = static_cast<int>(utf8.size()) + 1;
}

// Readers never use a text's size; a text given as UTF-16 is stored with size 0. One of 256 UTF-16
// units or more is no value at all, which a write refuses.
void ParamValue::SetTextUtf16(const std::wstring& text) {
  constexpr std::size_t kMaxUtf16Units = 255;
  std::size_t units = 0;
  for (const wchar_t c : text) units += static_cast<std::uint32_t>(c) > 0xFFFF ? 2 : 1;
  if (units > kMaxUtf16Units) {
    ClearValue();
    return;
  }
  SetText(Util::WideToUtf8(text));
  size_ = 0;
}

void ParamValue::SetBlob(const std::uint8_t* bytes, int count) {
  ClearValue();
  type_ = ParamType::Binary;
  if (bytes != nullptr && count > 0) {
    blob_.assign(bytes, bytes + count);
    size_ = count;
  }
}

int ParamValue::ValueSize() const {
  switch (type_) {
    case ParamType::None:
      return 0;
    case ParamType::Integer:
      return 4;
    case ParamType::Binary:
      return size_;
    case ParamType::Real:
      return 8;
    default:
      return -1;
  }
}

void ParamValue::Reset() {
  id_ = Guid{};
  name_.clear();
  ClearValue();
}

void ParamValue::ClearValue() {
  type_ = ParamType::None;
  size_ = 0;
  int_ = 0;
  real_ = 0.0;
  text_.clear();
  blob_.clear();
}

}  // namespace MapsDb
