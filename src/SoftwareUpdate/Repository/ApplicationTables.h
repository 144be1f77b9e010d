#pragma once
// The four tables of "Application.db3" as the mapping library sees them: row interfaces, table
// and key descriptions, and one column term per column, named after it.

#include "Orm/Core/FieldType.h"
#include "Orm/Core/TDateTime.h"
#include "Orm/Mapping/FieldSet.h"
#include "Orm/Mapping/IUniqueKey.h"
#include "Orm/Mapping/TableObjects.h"
#include "Orm/Query/PredicateBuilderImpl.h"
#include "SoftwareUpdate/Repository/EnumValues.h"

#include <boost/noncopyable.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <string>

namespace ApplicationDB {

// A column of a table object, for the conditions of a select.
typedef Queryable::ColumnRef ColumnTerm;

// Every table is keyed by its generated 64-bit row id "ID".
template <class I>
class IdKey : public Mapper::DB::IUniqueKey {
 public:
  virtual std::int64_t GetID() const = 0;
};

template <class I>
class InterfaceIdKey : public IdKey<I>, private boost::noncopyable {
 public:
  explicit InterfaceIdKey(const I* row) : row(row) {}
  std::int64_t GetID() const override { return row->GetID(); }

 private:
  const I* row;
};

// A key that holds its own ID.
template <class I>
class ValueIdKeyInterface : public IdKey<I> {
 public:
  virtual void SetID(std::int64_t value) = 0;
};

template <class I>
class ValueIdKey : public ValueIdKeyInterface<I> {
 public:
  std::int64_t GetID() const override { return id; }
  void SetID(std::int64_t value) override { id = value; }

 private:
  std::int64_t id = 0;
};

template <class I>
struct IdKeyInfo : uorm::interface_mapper::FieldSet<IdKey<I>> {
  explicit IdKeyInfo(const std::string& table) : uorm::interface_mapper::FieldSet<IdKey<I>>(table + "::primary_key") {
    this->AddKeyColumn("ID", uorm::FieldType::Int64, 0, &IdKey<I>::GetID);
  }
};

template <class TableInfo, class KeyInfo>
struct IdTable : uorm::interface_mapper::BasicTable<TableInfo, KeyInfo, IdKey<typename TableInfo::interface_type>,
                                                    InterfaceIdKey<typename TableInfo::interface_type>> {};

namespace Application {
namespace detail {
class interface_type {
 public:
  virtual ~interface_type() = default;
  virtual std::int64_t GetID() const = 0;
  virtual void SetID(std::int64_t value) = 0;
  virtual const std::string& GetName() const = 0;
  virtual void SetName(const std::string& value) = 0;
  virtual const boost::uuids::uuid& GetUUID() const = 0;
  virtual void SetUUID(const boost::uuids::uuid& value) = 0;
  virtual uorm::TDateTime GetModificationTs() const = 0;
  virtual void SetModificationTs(const uorm::TDateTime& value) = 0;
};
struct table_info : uorm::interface_mapper::FieldSet<interface_type> {
  table_info();
};
typedef IdKey<interface_type> iprimary_key;
typedef InterfaceIdKey<interface_type> interface_based_primary_key;
typedef ValueIdKey<interface_type> value_based_primary_key;
struct primary_key_info : IdKeyInfo<interface_type> {
  primary_key_info() : IdKeyInfo("Application") {}
};
}  // namespace detail
typedef ValueIdKeyInterface<detail::interface_type> ivalue_based_primary_key;
struct table : IdTable<detail::table_info, detail::primary_key_info> {};
using TableResultHandler = uorm::interface_mapper::BasicTableResultHandler<table>;
template <class T>
ColumnTerm ID(const T& t) {
  return Queryable::Column(t, "ID");
}
template <class T>
ColumnTerm Name(const T& t) {
  return Queryable::Column(t, "Name");
}
template <class T>
ColumnTerm UUID(const T& t) {
  return Queryable::Column(t, "UUID");
}
template <class T>
ColumnTerm ModificationTs(const T& t) {
  return Queryable::Column(t, "ModificationTs");
}
}  // namespace Application

namespace ApplicationPart {
namespace detail {
class interface_type {
 public:
  virtual ~interface_type() = default;
  virtual std::int64_t GetID() const = 0;
  virtual void SetID(std::int64_t value) = 0;
  virtual std::int64_t GetApplicationID() const = 0;
  virtual void SetApplicationID(std::int64_t value) = 0;
  virtual const std::string& GetExternalFileSystem() const = 0;
  virtual void SetExternalFileSystem(const std::string& value) = 0;
  virtual std::int64_t GetMajor() const = 0;
  virtual void SetMajor(std::int64_t value) = 0;
  virtual std::int64_t GetMinor() const = 0;
  virtual void SetMinor(std::int64_t value) = 0;
  virtual std::int64_t GetMaintenance() const = 0;
  virtual void SetMaintenance(std::int64_t value) = 0;
  virtual std::int64_t GetBuild() const = 0;
  virtual void SetBuild(std::int64_t value) = 0;
  virtual std::int64_t GetSize() const = 0;
  virtual void SetSize(std::int64_t value) = 0;
  virtual std::int64_t GetUnpackedSize() const = 0;
  virtual void SetUnpackedSize(std::int64_t value) = 0;
  virtual uorm::TDateTime GetModificationTs() const = 0;
  virtual void SetModificationTs(const uorm::TDateTime& value) = 0;
};
struct table_info : uorm::interface_mapper::FieldSet<interface_type> {
  table_info();
};
typedef IdKey<interface_type> iprimary_key;
typedef InterfaceIdKey<interface_type> interface_based_primary_key;
typedef ValueIdKey<interface_type> value_based_primary_key;
struct primary_key_info : IdKeyInfo<interface_type> {
  primary_key_info() : IdKeyInfo("ApplicationPart") {}
};
}  // namespace detail
typedef ValueIdKeyInterface<detail::interface_type> ivalue_based_primary_key;
struct table : IdTable<detail::table_info, detail::primary_key_info> {};
using TableResultHandler = uorm::interface_mapper::BasicTableResultHandler<table>;
template <class T>
ColumnTerm ID(const T& t) {
  return Queryable::Column(t, "ID");
}
template <class T>
ColumnTerm ApplicationID(const T& t) {
  return Queryable::Column(t, "ApplicationID");
}
template <class T>
ColumnTerm ExternalFileSystem(const T& t) {
  return Queryable::Column(t, "ExternalFileSystem");
}
template <class T>
ColumnTerm Major(const T& t) {
  return Queryable::Column(t, "Major");
}
template <class T>
ColumnTerm Minor(const T& t) {
  return Queryable::Column(t, "Minor");
}
template <class T>
ColumnTerm Maintenance(const T& t) {
  return Queryable::Column(t, "Maintenance");
}
template <class T>
ColumnTerm Build(const T& t) {
  return Queryable::Column(t, "Build");
}
template <class T>
ColumnTerm Size(const T& t) {
  return Queryable::Column(t, "Size");
}
template <class T>
ColumnTerm UnpackedSize(const T& t) {
  return Queryable::Column(t, "UnpackedSize");
}
template <class T>
ColumnTerm ModificationTs(const T& t) {
  return Queryable::Column(t, "ModificationTs");
}
}  // namespace ApplicationPart

namespace ApplicationPartFile {
namespace detail {
class interface_type {
 public:
  virtual ~interface_type() = default;
  virtual std::int64_t GetID() const = 0;
  virtual void SetID(std::int64_t value) = 0;
  virtual std::int64_t GetApplicationPartID() const = 0;
  virtual void SetApplicationPartID(std::int64_t value) = 0;
  virtual const std::string& GetFilePath() const = 0;
  virtual void SetFilePath(const std::string& value) = 0;
  virtual const std::string& GetPackageSubPath() const = 0;
  virtual void SetPackageSubPath(const std::string& value) = 0;
  virtual const WQDom::DomainModelNS::ApplicationNS::StorageDevice& GetDevice() const = 0;
  virtual void SetDevice(const WQDom::DomainModelNS::ApplicationNS::StorageDevice& value) = 0;
  virtual const WQDom::DomainModelNS::ApplicationNS::FileAvailability& GetAvailability() const = 0;
  virtual void SetAvailability(const WQDom::DomainModelNS::ApplicationNS::FileAvailability& value) = 0;
  virtual const std::string& GetMD5() const = 0;
  virtual void SetMD5(const std::string& value) = 0;
  virtual std::int64_t GetSize() const = 0;
  virtual void SetSize(std::int64_t value) = 0;
  virtual uorm::TDateTime GetModificationTs() const = 0;
  virtual void SetModificationTs(const uorm::TDateTime& value) = 0;
};
struct table_info : uorm::interface_mapper::FieldSet<interface_type> {
  table_info();
};
typedef IdKey<interface_type> iprimary_key;
typedef InterfaceIdKey<interface_type> interface_based_primary_key;
typedef ValueIdKey<interface_type> value_based_primary_key;
struct primary_key_info : IdKeyInfo<interface_type> {
  primary_key_info() : IdKeyInfo("ApplicationPartFile") {}
};
}  // namespace detail
typedef ValueIdKeyInterface<detail::interface_type> ivalue_based_primary_key;
struct table : IdTable<detail::table_info, detail::primary_key_info> {};
using TableResultHandler = uorm::interface_mapper::BasicTableResultHandler<table>;
template <class T>
ColumnTerm ID(const T& t) {
  return Queryable::Column(t, "ID");
}
template <class T>
ColumnTerm ApplicationPartID(const T& t) {
  return Queryable::Column(t, "ApplicationPartID");
}
template <class T>
ColumnTerm FilePath(const T& t) {
  return Queryable::Column(t, "FilePath");
}
template <class T>
ColumnTerm PackageSubPath(const T& t) {
  return Queryable::Column(t, "PackageSubPath");
}
template <class T>
ColumnTerm Device(const T& t) {
  return Queryable::Column(t, "Device");
}
template <class T>
ColumnTerm Availability(const T& t) {
  return Queryable::Column(t, "Availability");
}
template <class T>
ColumnTerm MD5(const T& t) {
  return Queryable::Column(t, "MD5");
}
template <class T>
ColumnTerm Size(const T& t) {
  return Queryable::Column(t, "Size");
}
template <class T>
ColumnTerm ModificationTs(const T& t) {
  return Queryable::Column(t, "ModificationTs");
}
}  // namespace ApplicationPartFile

namespace Version {
namespace detail {
class interface_type {
 public:
  virtual ~interface_type() = default;
  virtual std::int64_t GetID() const = 0;
  virtual void SetID(std::int64_t value) = 0;
  virtual std::int64_t GetVersion() const = 0;
  virtual void SetVersion(std::int64_t value) = 0;
  virtual uorm::TDateTime GetModificationTs() const = 0;
  virtual void SetModificationTs(const uorm::TDateTime& value) = 0;
};
struct table_info : uorm::interface_mapper::FieldSet<interface_type> {
  table_info();
};
typedef IdKey<interface_type> iprimary_key;
typedef InterfaceIdKey<interface_type> interface_based_primary_key;
typedef ValueIdKey<interface_type> value_based_primary_key;
struct primary_key_info : IdKeyInfo<interface_type> {
  primary_key_info() : IdKeyInfo("Version") {}
};
}  // namespace detail
class object_type : public detail::interface_type {
 public:
  std::int64_t GetID() const override { return id; }
  void SetID(std::int64_t value) override { id = value; }
  std::int64_t GetVersion() const override { return version; }
  void SetVersion(std::int64_t value) override { version = value; }
  uorm::TDateTime GetModificationTs() const override { return modified; }
  void SetModificationTs(const uorm::TDateTime& value) override { modified = value; }

 private:
  std::int64_t id = 0;
  std::int64_t version = 0;
  uorm::TDateTime modified;
};
typedef ValueIdKeyInterface<detail::interface_type> ivalue_based_primary_key;
struct table : IdTable<detail::table_info, detail::primary_key_info> {};
using TableResultHandler = uorm::interface_mapper::BasicTableResultHandler<table>;
template <class T>
ColumnTerm ID(const T& t) {
  return Queryable::Column(t, "ID");
}
template <class T>
ColumnTerm Version(const T& t) {
  return Queryable::Column(t, "Version");
}
template <class T>
ColumnTerm ModificationTs(const T& t) {
  return Queryable::Column(t, "ModificationTs");
}
}  // namespace Version

}  // namespace ApplicationDB
