#pragma once
// Receiver of result rows, column by column. Names are the result columns' names as SQLite reports
// them; text and byte pointers point into SQLite's buffer and are valid only during the call.

#include "Orm/Core/TDateTime.h"

#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <string>

namespace uorm {

class ISelectResultStorage {
 public:
  virtual ~ISelectResultStorage() = default;
  virtual int GetFieldCount() = 0;
  // The type code (uorm::FieldType) by which the column's value is to be delivered.
  virtual int GetFieldType(const std::string& name) = 0;
  virtual void BeginRow() = 0;
  virtual void SetInt(const std::string& name, std::int32_t value) = 0;
  virtual void SetInt64(const std::string& name, std::int64_t value) = 0;
  virtual void SetDouble(const std::string& name, double value) = 0;
  virtual void SetText1(const std::string& name, const char* text, int bytes) = 0;
  virtual void SetText2(const std::string& name, const char* text, int bytes) = 0;
  virtual void SetText16(const std::string& name, const char* text, int bytes) = 0;
  virtual void SetUuid(const std::string& name, const boost::uuids::uuid& value) = 0;
  virtual void SetDateTime(const std::string& name, const TDateTime& value) = 0;
  virtual void SetNull(const std::string& name) = 0;
  virtual void SetBlob(const std::string& name, const unsigned char* bytes, int count) = 0;
};

}  // namespace uorm
