#include "Orm/Storage/ForwardingStorages.h"

namespace Mapper {

uorm::ISelectResultStorage* SelectResultForJoin::For(const std::string& name) const {
  const auto it = storages.find(name.substr(0, name.find('.')));
  return it == storages.end() ? nullptr : it->second.get();
}

int SelectResultForJoin::GetFieldCount() {
  int count = 0;
  for (const auto& entry : storages) count += entry.second->GetFieldCount();
  return count;
}

// A column of an unregistered alias has no type, so the row reader skips it.
int SelectResultForJoin::GetFieldType(const std::string& name) {
  uorm::ISelectResultStorage* storage = For(name);
  return storage ? storage->GetFieldType(name) : 0;
}

void SelectResultForJoin::BeginRow() {
  for (const auto& entry : storages) entry.second->BeginRow();
}

void SelectResultForJoin::SetInt(const std::string& name, std::int32_t value) {
  if (auto* storage = For(name)) storage->SetInt(name, value);
}
void SelectResultForJoin::SetInt64(const std::string& name, std::int64_t value) {
  if (auto* storage = For(name)) storage->SetInt64(name, value);
}
void SelectResultForJoin::SetDouble(const std::string& name, double value) {
  if (auto* storage = For(name)) storage->SetDouble(name, value);
}
void SelectResultForJoin::SetText1(const std::string& name, const char* text, int bytes) {
  if (auto* storage = For(name)) storage->SetText1(name, text, bytes);
}
void SelectResultForJoin::SetText2(const std::string& name, const char* text, int bytes) {
  if (auto* storage = For(name)) storage->SetText2(name, text, bytes);
}
void SelectResultForJoin::SetText16(const std::string& name, const char* text, int bytes) {
  if (auto* storage = For(name)) storage->SetText16(name, text, bytes);
}
void SelectResultForJoin::SetUuid(const std::string& name, const boost::uuids::uuid& value) {
  if (auto* storage = For(name)) storage->SetUuid(name, value);
}
void SelectResultForJoin::SetDateTime(const std::string& name, const uorm::TDateTime& value) {
  if (auto* storage = For(name)) storage->SetDateTime(name, value);
}
void SelectResultForJoin::SetNull(const std::string& name) {
  if (auto* storage = For(name)) storage->SetNull(name);
}
void SelectResultForJoin::SetBlob(const std::string& name, const unsigned char* bytes, int count) {
  if (auto* storage = For(name)) storage->SetBlob(name, bytes, count);
}

}  // namespace Mapper
