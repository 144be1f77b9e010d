#pragma once
// Writes the columns of one mapped table into row objects through the table description's
// setters and an output iterator. A NULL in a column that is not nullable drops the row object:
// the row is marked dropped and its remaining values are ignored until the next row begins.

#include "Orm/Core/IOutputIterator.h"
#include "Orm/Core/ISelectResultStorage.h"
#include "Orm/Mapping/FieldAccess.h"

#include <boost/noncopyable.hpp>

#include <stdexcept>

namespace Mapper {

template <class TableInfo>
class SelectVectorResultEx : public virtual uorm::ISelectResultStorage, private boost::noncopyable {
 public:
  typedef typename TableInfo::interface_type interface_type;
  typedef uorm::interface_mapper::AccessorKinds<interface_type> Kinds;

  SelectVectorResultEx(const TableInfo* info, IOutputIterator<interface_type>* iterator)
      : info(info), iterator(iterator) {}

  int GetFieldCount() override { return static_cast<int>(info->GetSetters().size()); }
  int GetFieldType(const std::string& name) override { return Setter(name).GetType(); }
  void BeginRow() override {
    dropped = false;
    iterator->NewObject();
  }

  void SetInt(const std::string& name, std::int32_t value) override {
    Apply<typename Kinds::Int32Setter>(name, value);
  }
  void SetInt64(const std::string& name, std::int64_t value) override {
    Apply<typename Kinds::Int64Setter>(name, value);
  }
  void SetDouble(const std::string& name, double value) override {
    Apply<typename Kinds::DoubleSetter>(name, value);
  }
  void SetText1(const std::string& name, const char* text, int bytes) override { SetText(name, text, bytes); }
  void SetText2(const std::string& name, const char* text, int bytes) override { SetText(name, text, bytes); }
  void SetText16(const std::string& name, const char* text, int bytes) override {
    if (dropped) return;
    const auto& setter = Setter(name);
    // The converter's kind is checked before the current row is asked for, so a column declared
    // with another kind throws whether or not a row is open.
    if (setter.IsNullable()) {
      Store(uorm::interface_mapper::AccessorAs<typename Kinds::NullableTextStore>(setter.GetAccessor()), text, bytes);
    } else {
      Store(uorm::interface_mapper::AccessorAs<typename Kinds::TextStore>(setter.GetAccessor()), text, bytes);
    }
  }
  void SetUuid(const std::string& name, const boost::uuids::uuid& value) override {
    Apply<typename Kinds::UuidSetter>(name, value);
  }
  void SetDateTime(const std::string& name, const uorm::TDateTime& value) override {
    Apply<typename Kinds::DateTimeSetter>(name, value);
  }
  void SetNull(const std::string& name) override {
    if (Setter(name).IsNullable() || dropped) return;
    iterator->Discard();
    // A sink that keeps its object through a discard (the caller's one object) goes on taking
    // the row's other columns; the others have no current object left for them.
    dropped = iterator->Current() == nullptr;
  }

  void SetBlob(const std::string& name, const unsigned char* bytes, int count) override {
    if (dropped) return;
    const uorm::interface_mapper::Bytes value(bytes, bytes + (bytes ? count : 0));
    Apply<typename Kinds::BlobSetter>(name, value);
  }

 private:
  const uorm::interface_mapper::FieldSetter<interface_type>& Setter(const std::string& name) const {
    const auto* setter = info->FindSetter(name);
    if (setter == nullptr)
      throw std::logic_error("uorm: result column " + name + " is not in " + info->GetName());
    return *setter;
  }

  void SetText(const std::string& name, const char* text, int bytes) {
    if (dropped) return;
    Apply<typename Kinds::TextSetter>(
        name, std::string(text ? text : "", text ? static_cast<std::size_t>(bytes) : 0));
  }

  template <class Converter>
  void Store(const Converter& converter, const char* text, int bytes) {
    interface_type* row = iterator->Current();
    if (row == nullptr) return;
    converter->Store(*row, std::string(text ? text : "", text ? static_cast<std::size_t>(bytes) : 0));
  }

  // A dropped row takes nothing more: its later columns are not even looked at.
  template <class Kind, class Value>
  void Apply(const std::string& name, const Value& value) {
    if (dropped) return;
    const Kind& setter = uorm::interface_mapper::AccessorAs<Kind>(Setter(name).GetAccessor());
    interface_type* row = iterator->Current();
    if (row != nullptr) (row->*setter)(value);
  }

  const TableInfo* info;
  IOutputIterator<interface_type>* iterator;
  bool dropped = false;
};

}  // namespace Mapper
