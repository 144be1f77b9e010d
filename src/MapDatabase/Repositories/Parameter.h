#pragma once
// A named typed value of the map's Params table. The value is raw bytes with a NULL mark: type 1
// an integer as four bytes, most significant first; type 2 a text's bytes. The Size column is the
// value's length. A size set on its own stands for that many zero bytes, made only when a value is
// asked for, so the Size column of a row read from a file never becomes an allocation.

#include "MapTableMapping/DbMap2/Params.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace MapDomainModel {
namespace MapStructure {

class Parameter : public DbMap2::Params::detail::interface_type {
 public:
  Parameter() = default;
  ~Parameter() override = default;

  const boost::uuids::uuid& GetObjID() const override { return objId; }
  void SetObjID(const boost::uuids::uuid& value) override { objId = value; }
  const std::string& GetName() const override { return name; }
  void SetName(const std::string& value) override { name = value; }
  std::int64_t GetType() const override { return type; }
  // Keeps the low 32 bits.
  void SetType(std::int64_t value) override { type = static_cast<std::int32_t>(value); }
  // The number of value bytes, NULL or not.
  std::int64_t GetSize() const override;
  // The value becomes that many zero bytes (the low 32 bits as a count); the NULL mark stays.
  void SetSize(std::int64_t value) override;
  // std::logic_error "Misused value type" unless the type is 1 or 2.
  boost::shared_ptr<uorm::interface_mapper::Bytes> GetValue() const override;
  void SetValue(const uorm::interface_mapper::Bytes& value) override;
  // NULL, keeping the bytes.
  void ClearValue() override;

  void SetIntValue(std::int32_t value);
  void SetStringValue(const std::string& value);
  // std::logic_error "wrong parameter type" unless the type is 2; empty for a NULL value.
  boost::shared_ptr<std::string> GetStringValue() const;

 private:
  boost::uuids::uuid objId{};
  std::string name;
  std::int32_t type = 0;
  bool isNull = true;
  uorm::interface_mapper::Bytes bytes;
  // Zero bytes that stand in place of `bytes` since the last SetSize; none once bytes are given.
  std::optional<std::uint32_t> zeros;
};

}  // namespace MapStructure
}  // namespace MapDomainModel
