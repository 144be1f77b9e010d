#pragma once
// Description of one mapped column.

#include <cstdint>
#include <string>

namespace uorm {
namespace interface_mapper {

class IBasicField {
 public:
  virtual ~IBasicField() = default;
  virtual const std::string& GetName() const = 0;
  virtual int GetType() const = 0;
  virtual bool IsNullable() const = 0;
  // 16 for identifiers, 128 for converted texts, the declared size otherwise.
  virtual std::int64_t GetSize() const = 0;
  // Marks the column as filled by the database (never cleared).
  virtual void SetGenerated() = 0;
  virtual bool IsGenerated() const = 0;
};

}  // namespace interface_mapper
}  // namespace uorm
