#pragma once
// A named typed value of the map's Params table. The value is raw bytes with a NULL mark: type 1
// an integer as four bytes, most significant first; type 2 a text's bytes. The Size column is the
// value's length; the stored Size of a row is never trusted for anything but a NULL value.

#include "MapTableMapping/DbMap2/Params.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>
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
  // The value's length; for a NULL value the length it had, or the size a read row declared.
  std::int64_t GetSize() const override;
  // Allocates nothing: a value read afterwards brings its own length.
  void SetSize(std::int64_t value) override;
  // std::logic_error "Misused value type" unless the type is 1 or 2.
  boost::shared_ptr<uorm::interface_mapper::Bytes> GetValue() const override;
  void SetValue(const uorm::interface_mapper::Bytes& value) override;
  // NULL, keeping the bytes.
  void ResetValue() override;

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
  std::int64_t nullSize = 0;
};

}  // namespace MapStructure
}  // namespace MapDomainModel
