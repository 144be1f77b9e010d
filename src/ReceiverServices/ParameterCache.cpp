/*
 * Keeps the last stored code and text per parameter path under one mutex, filled by the listener's
 * callback.
 */
#include "ReceiverServices/ParameterCache.h"

namespace WQRM {

int ParameterCache::GetParameter(const std::string& path, std::string& value) {
  std::lock_guard<std::mutex> guard(lock_);
  const auto found = entries_.find(path);
  if (found == entries_.end()) {
    value.clear();
    return 4;
  }
  value = found->second.second;
  // Only the low byte of the stored code decides: 1 gives 1, 0 or 0x100 gives 0. The stored text
  // is handed over either way.
  return (found->second.first & 0xFF) != 0 ? 1 : 0;
}

int ParameterCache::PutParameter(const std::string& path, const std::string& value, int ok) {
  std::lock_guard<std::mutex> guard(lock_);
  entries_[path] = {ok, value};
  return 1;
}

void ParameterCache::Remove(const std::string& path) {
  std::lock_guard<std::mutex> guard(lock_);
  entries_.erase(path);
}

void ParameterCache::Clear() {
  std::lock_guard<std::mutex> guard(lock_);
  entries_.clear();
}

void ParameterListener::OnParameter(const char* name, const char* value, const char*, bool ok) {
  if (cache_ != nullptr && name != nullptr) cache_->PutParameter(name, value != nullptr ? value : "", ok ? 1 : 0);
}

}  // namespace WQRM
