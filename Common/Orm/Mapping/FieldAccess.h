/*
 * Pairs a column description with the accessor that reaches its value, forwarding every
 * description call to a shared BasicField. The getter and setter variants differ only in the
 * accessor variant they carry.
 */
#pragma once
// FieldGetter and FieldSetter: a column description (shared between copies, so a copy sees
// SetGenerated) with the accessor of its value.

#include "Orm/Mapping/Accessors.h"
#include "Orm/Mapping/BasicField.h"

#include <boost/make_shared.hpp>

namespace uorm {
namespace interface_mapper {

template <class Accessor>
class FieldWithAccessor : public IBasicField {
 public:
  FieldWithAccessor(const std::string& name, int type, std::int64_t size, bool nullable, Accessor accessor)
      : field(boost::make_shared<BasicField>(name, type, size, nullable)), accessor(accessor) {}

  const std::string& GetName() const override { return field->GetName(); }
  int GetType() const override { return field->GetType(); }
  bool IsNullable() const override { return field->IsNullable(); }
  std::int64_t GetSize() const override { return field->GetSize(); }
  void SetGenerated() override { field->SetGenerated(); }
  bool IsGenerated() const override { return field->IsGenerated(); }

  const Accessor& GetAccessor() const { return accessor; }

 private:
  // Copying copies this pointer, not the description, so an entry copied into a map still sees a
  // later SetGenerated on the original. A getter and a setter built separately have separate
  // descriptions, and each must be marked.
  boost::shared_ptr<BasicField> field;
  Accessor accessor;
};

template <class I>
class FieldGetter : public FieldWithAccessor<GetterAccessor<I>> {
 public:
  using FieldWithAccessor<GetterAccessor<I>>::FieldWithAccessor;
};

template <class I>
class FieldSetter : public FieldWithAccessor<SetterAccessor<I>> {
 public:
  using FieldWithAccessor<SetterAccessor<I>>::FieldWithAccessor;
};

}  // namespace interface_mapper
}  // namespace uorm
