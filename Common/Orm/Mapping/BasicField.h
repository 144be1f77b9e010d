/*
 * Holds the plain facts of one mapped column, fixed at construction apart from the generated mark,
 * which can only be switched on.
 */
#pragma once

#include "Orm/Core/FieldType.h"
#include "Orm/Mapping/IBasicField.h"

namespace uorm {
namespace interface_mapper {

class BasicField : public IBasicField {
 public:
  BasicField(const std::string& name, int type, std::int64_t size, bool nullable)
      : name(name), type(type), size(size), nullable(nullable ? 1 : 0) {}

  const std::string& GetName() const override { return name; }
  int GetType() const override { return type; }
  bool IsNullable() const override { return nullable != 0; }
  std::int64_t GetSize() const override {
    // The type overrides the declared size for these two kinds: a Uuid column declared with size
    // 36 still answers 16, while other types return what was declared.
    if (type == FieldType::Uuid) return 16;
    if (type == FieldType::ConvertedText) return 128;
    return size;
  }
  void SetGenerated() override { generated = 1; }
  bool IsGenerated() const override { return generated != 0; }

 private:
  std::string name;
  int type;
  std::int64_t size;
  unsigned char nullable;
  unsigned char generated = 0;
};

}  // namespace interface_mapper
}  // namespace uorm
