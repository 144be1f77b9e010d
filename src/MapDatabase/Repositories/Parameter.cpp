/*
 * Keeps a parameter's value either as real bytes or as a count of zero bytes, which the getters
 * expand afresh on each call. Giving a value drops the count and SetSize drops the bytes, so the
 * two never compete. The NULL mark is independent of both.
 */
#include "MapDatabase/Repositories/Parameter.h"

#include <boost/make_shared.hpp>

#include <stdexcept>

namespace MapDomainModel {
namespace MapStructure {

std::int64_t Parameter::GetSize() const {
  return zeros ? static_cast<std::int64_t>(*zeros) : static_cast<std::int64_t>(bytes.size());
}

void Parameter::SetSize(std::int64_t value) {
  bytes.clear();
  // The conversion wraps: 4294967301 becomes 5, and -1 becomes 4294967295. A count of 0 still
  // counts as set.
  zeros = static_cast<std::uint32_t>(value);
}

boost::shared_ptr<uorm::interface_mapper::Bytes> Parameter::GetValue() const {
  // Checked before the NULL mark, so a new parameter, whose type is 0, throws instead of returning
  // null.
  if (type != 1 && type != 2) throw std::logic_error("Misused value type");
  if (isNull) return boost::shared_ptr<uorm::interface_mapper::Bytes>();
  if (zeros) return boost::make_shared<uorm::interface_mapper::Bytes>(*zeros, 0);
  return boost::make_shared<uorm::interface_mapper::Bytes>(bytes);
}

void Parameter::SetValue(const uorm::interface_mapper::Bytes& value) {
  bytes = value;
  zeros.reset();
  isNull = false;
}

// The bytes stay, so a NULL value keeps its size (a row read with a NULL value its declared one).
void Parameter::ClearValue() { isNull = true; }

void Parameter::SetIntValue(std::int32_t value) {
  SetType(1);
  zeros.reset();
  // Shifting the unsigned form keeps negative values well defined: 258 is stored as 0, 0, 1, 2 and
  // -1 as four bytes of 255.
  const std::uint32_t bits = static_cast<std::uint32_t>(value);
  bytes.assign({static_cast<unsigned char>(bits >> 24), static_cast<unsigned char>(bits >> 16),
                static_cast<unsigned char>(bits >> 8), static_cast<unsigned char>(bits)});
  isNull = false;
}

void Parameter::SetStringValue(const std::string& value) {
  SetType(2);
  zeros.reset();
  bytes.assign(value.begin(), value.end());
  isNull = false;
}

boost::shared_ptr<std::string> Parameter::GetStringValue() const {
  if (GetType() != 2) throw std::logic_error("wrong parameter type");
  if (isNull) return boost::shared_ptr<std::string>();
  if (zeros) return boost::make_shared<std::string>(*zeros, '\0');
  return boost::make_shared<std::string>(bytes.begin(), bytes.end());
}

}  // namespace MapStructure
}  // namespace MapDomainModel
