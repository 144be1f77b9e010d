#include "SoftwareUpdate/Repository/ApplicationTables.h"

#include "Orm/Mapping/Accessors.h"

#include <boost/make_shared.hpp>

namespace ApplicationDB {

namespace {

// A value column stored as the name of one of its constants. Reading a text that names no
// constant leaves the row's value as it was.
template <class I, class V>
class EnumTextRenderer : public uorm::interface_mapper::ITextRenderer<I> {
 public:
  typedef const V& (I::*Getter)() const;
  explicit EnumTextRenderer(Getter getter) : getter(getter) {}
  std::string Render(const I& row) const override { return (row.*getter)().GetName(); }

 private:
  Getter getter;
};

template <class I, class V>
class EnumTextStore : public uorm::interface_mapper::ITextStore<I> {
 public:
  typedef void (I::*Setter)(const V&);
  explicit EnumTextStore(Setter setter) : setter(setter) {}
  void Store(I& row, const std::string& text) const override {
    for (const V* value : V::All()) {
      if (value->GetName() == text) {
        (row.*setter)(*value);
        return;
      }
    }
  }

 private:
  Setter setter;
};

template <class I, class V>
void AddEnumColumn(uorm::interface_mapper::FieldSet<I>& set, const std::string& name,
                   const V& (I::*getter)() const, void (I::*setter)(const V&)) {
  typedef uorm::interface_mapper::AccessorKinds<I> K;
  typename K::TextRenderer renderer = boost::make_shared<EnumTextRenderer<I, V>>(getter);
  typename K::TextStore store = boost::make_shared<EnumTextStore<I, V>>(setter);
  set.AddColumn(name, uorm::FieldType::ConvertedText, 0, false, renderer, store);
}

}  // namespace

namespace Application {
namespace detail {
table_info::table_info() : FieldSet("Application") {
  namespace T = uorm::FieldType;
  typedef interface_type I;
  AddColumn("ID", T::Int64, 0, false, &I::GetID, &I::SetID, true);
  AddColumn("Name", T::String, 256, false, &I::GetName, &I::SetName);
  AddColumn("UUID", T::Uuid, 0, false, &I::GetUUID, &I::SetUUID);
  AddColumn("ModificationTs", T::DateTime, 0, false, &I::GetModificationTs, &I::SetModificationTs);
}
}  // namespace detail
}  // namespace Application

namespace ApplicationPart {
namespace detail {
table_info::table_info() : FieldSet("ApplicationPart") {
  namespace T = uorm::FieldType;
  typedef interface_type I;
  AddColumn("ID", T::Int64, 0, false, &I::GetID, &I::SetID, true);
  AddColumn("ApplicationID", T::Int64, 0, false, &I::GetApplicationID, &I::SetApplicationID);
  AddColumn("ExternalFileSystem", T::String, 1024, false, &I::GetExternalFileSystem, &I::SetExternalFileSystem);
  AddColumn("Major", T::Int64, 0, false, &I::GetMajor, &I::SetMajor);
  AddColumn("Minor", T::Int64, 0, false, &I::GetMinor, &I::SetMinor);
  AddColumn("Maintenance", T::Int64, 0, false, &I::GetMaintenance, &I::SetMaintenance);
  AddColumn("Build", T::Int64, 0, false, &I::GetBuild, &I::SetBuild);
  AddColumn("Size", T::Int64, 0, false, &I::GetSize, &I::SetSize);
  AddColumn("UnpackedSize", T::Int64, 0, false, &I::GetUnpackedSize, &I::SetUnpackedSize);
  AddColumn("ModificationTs", T::DateTime, 0, false, &I::GetModificationTs, &I::SetModificationTs);
}
}  // namespace detail
}  // namespace ApplicationPart

namespace ApplicationPartFile {
namespace detail {
table_info::table_info() : FieldSet("ApplicationPartFile") {
  namespace T = uorm::FieldType;
  typedef interface_type I;
  AddColumn("ID", T::Int64, 0, false, &I::GetID, &I::SetID, true);
  AddColumn("ApplicationPartID", T::Int64, 0, false, &I::GetApplicationPartID, &I::SetApplicationPartID);
  AddColumn("FilePath", T::String, 1024, false, &I::GetFilePath, &I::SetFilePath);
  AddColumn("PackageSubPath", T::String, 256, false, &I::GetPackageSubPath, &I::SetPackageSubPath);
  AddEnumColumn(*this, "Device", &I::GetDevice, &I::SetDevice);
  AddEnumColumn(*this, "Availability", &I::GetAvailability, &I::SetAvailability);
  AddColumn("MD5", T::String, 33, false, &I::GetMD5, &I::SetMD5);
  AddColumn("Size", T::Int64, 0, false, &I::GetSize, &I::SetSize);
  AddColumn("ModificationTs", T::DateTime, 0, false, &I::GetModificationTs, &I::SetModificationTs);
}
}  // namespace detail
}  // namespace ApplicationPartFile

namespace Version {
namespace detail {
table_info::table_info() : FieldSet("Version") {
  namespace T = uorm::FieldType;
  typedef interface_type I;
  AddColumn("ID", T::Int64, 0, false, &I::GetID, &I::SetID, true);
  AddColumn("Version", T::Int64, 0, false, &I::GetVersion, &I::SetVersion);
  AddColumn("ModificationTs", T::DateTime, 0, false, &I::GetModificationTs, &I::SetModificationTs);
}
}  // namespace detail
}  // namespace Version

}  // namespace ApplicationDB
