// Files waiting for their object, file-wide parameters and new record stamps.
#include "MapDatabase/Maps/MapsStore.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "Utils/Time/Mjd.h"

namespace MapsDb {
namespace {

// Turns queued files into resources of an object, and writes parameters to the general database
// and the open map. AttachPendingFiles passes each queued file to AddFileResource, which inserts
// into current_, so the object's map must be current first.
constexpr std::size_t kMaxPath = 260;
constexpr std::size_t kMaxResourceName = 31;

}  // namespace

void MapsStore::AttachPendingFiles(const Guid& objectId, bool emptyAfter) {
  // A file that could not be attached does not stop the others and is reported to no one.
  for (const PendingFile& file : pending_) AddFileResource(file.path, file.kind, file.storePlace, objectId);
  if (emptyAfter) pending_.clear();
}

int MapsStore::AddFileResource(const std::wstring& path, int kind, int storePlace, const Guid& objectId) {
  MapsDbResourceRecord resource;
  resource.Clear();
  resource.SetType(ObjectType::Resource);
  // Paths of up to 259 characters pass.
  if (path.empty() || path.size() >= kMaxPath) return Result::BadArgument;
  resource.path = path;
  const std::size_t at = path.find_last_of(L"/\\");
  std::wstring name = at == std::wstring::npos ? path : path.substr(at + 1);
  // The cut is at the end, so a 40-character name loses its last 9, extension included.
  if (name.size() > kMaxResourceName) name.resize(kMaxResourceName);
  // A path ending in a separator has no file name and gets a generated one.
  if (name.empty()) {
    resource.NewName();
  } else {
    resource.SetName(name);
  }
  resource.SetType(kind);
  resource.objId = objectId;
  resource.SetStorePlace(storePlace);
  return current_->InsertResource(resource, true);
}

int MapsStore::SetParamEverywhere(const std::string& name, const std::string& text, const Guid& objectId) {
  ParamValue value;
  value.SetId(objectId);
  value.SetName(name);
  value.SetText(text);
  const int rc = general_.SetParam(value);
  // The map is written only after the general database accepted the value; with no map open, that
  // alone counts as success.
  if (rc != Result::Ok || !current_->IsOpen()) return rc;
  return current_->SetParam(value);
}

int MapsStore::GetGeneralParam(ParamValue& value, const std::string& name, const Guid& objectId) {
  return general_.GetParam(value, name, objectId);
}

int MapsStore::NewRecordStamp(MapsDbRecord& record) {
  record.NewID();
  record.NewName();
  record.SetTimeNow();
  return Result::Ok;
}

}  // namespace MapsDb
