#pragma once
// Result storages: the stub whose every operation fails, and the count of a count query.

#include "Orm/Core/ISelectResultStorage.h"

namespace Mapper {

class StubForResultStorage : public virtual uorm::ISelectResultStorage {
 public:
  int GetFieldCount() override;
  int GetFieldType(const std::string& name) override;
  void BeginRow() override;
  void SetInt(const std::string& name, std::int32_t value) override;
  void SetInt64(const std::string& name, std::int64_t value) override;
  void SetDouble(const std::string& name, double value) override;
  void SetText1(const std::string& name, const char* text, int bytes) override;
  void SetText2(const std::string& name, const char* text, int bytes) override;
  void SetText16(const std::string& name, const char* text, int bytes) override;
  void SetUuid(const std::string& name, const boost::uuids::uuid& value) override;
  void SetDateTime(const std::string& name, const uorm::TDateTime& value) override;
  void SetNull(const std::string& name) override;
  void SetBlob(const std::string& name, const unsigned char* bytes, int count) override;
};

}  // namespace Mapper

// The single 64-bit value of a count query.
class CountAllResult : public Mapper::StubForResultStorage {
 public:
  int GetFieldCount() override { return 1; }
  int GetFieldType(const std::string&) override;
  void BeginRow() override {}
  void SetInt64(const std::string&, std::int64_t value) override { count = value; }

  // The value of the count query, 0 until a row delivered it; read where the query ran.
  std::int64_t count = 0;
};
