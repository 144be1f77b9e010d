#pragma once
// Storages that pass columns on: the one that removes an alias prefix, and the one that hands
// each column to the storage registered for the alias in front of its name.

#include "Orm/Core/ISelectResultStorage.h"

#include <boost/noncopyable.hpp>
#include <boost/shared_ptr.hpp>

#include <map>

namespace Mapper {

class SelectVectorResultWithTableAliasEx : public virtual uorm::ISelectResultStorage,
                                           private boost::noncopyable {
 public:
  SelectVectorResultWithTableAliasEx(const std::string* alias,
                                     boost::shared_ptr<uorm::ISelectResultStorage> target)
      : alias(alias), target(target) {}

  int GetFieldCount() override { return target->GetFieldCount(); }
  int GetFieldType(const std::string& name) override { return target->GetFieldType(Strip(name)); }
  void BeginRow() override { target->BeginRow(); }
  void SetInt(const std::string& name, std::int32_t value) override { target->SetInt(Strip(name), value); }
  void SetInt64(const std::string& name, std::int64_t value) override {
    target->SetInt64(Strip(name), value);
  }
  void SetDouble(const std::string& name, double value) override { target->SetDouble(Strip(name), value); }
  void SetText1(const std::string& name, const char* text, int bytes) override {
    target->SetText1(Strip(name), text, bytes);
  }
  void SetText2(const std::string& name, const char* text, int bytes) override {
    target->SetText2(Strip(name), text, bytes);
  }
  void SetText16(const std::string& name, const char* text, int bytes) override {
    target->SetText16(Strip(name), text, bytes);
  }
  void SetUuid(const std::string& name, const boost::uuids::uuid& value) override {
    target->SetUuid(Strip(name), value);
  }
  void SetDateTime(const std::string& name, const uorm::TDateTime& value) override {
    target->SetDateTime(Strip(name), value);
  }
  void SetNull(const std::string& name) override { target->SetNull(Strip(name)); }
  void SetBlob(const std::string& name, const unsigned char* bytes, int count) override {
    target->SetBlob(Strip(name), bytes, count);
  }

 private:
  // The alias and the full stop are removed without comparing them; a name shorter than both
  // stays whole.
  std::string Strip(const std::string& name) const {
    const std::size_t prefix = alias->size() + 1;
    return name.size() >= prefix ? name.substr(prefix) : name;
  }

  const std::string* alias;
  boost::shared_ptr<uorm::ISelectResultStorage> target;
};

class SelectResultForJoin : public virtual uorm::ISelectResultStorage, private boost::noncopyable {
 public:
  // An alias already present keeps its storage.
  void AddStorage(const std::string& alias, boost::shared_ptr<uorm::ISelectResultStorage> storage) {
    storages.insert(std::make_pair(alias, storage));
  }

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

 private:
  // The storage of the alias in front of the name's first "."; null when none is registered.
  uorm::ISelectResultStorage* For(const std::string& name) const;

  std::map<std::string, boost::shared_ptr<uorm::ISelectResultStorage>> storages;
};

}  // namespace Mapper
