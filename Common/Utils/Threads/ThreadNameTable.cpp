#include "Utils/Threads/ThreadNameTable.h"

void ThreadNameTable::SetName(std::int32_t threadId, const std::string& name) {
  std::lock_guard<std::mutex> guard(lock_);
  names_[threadId] = name;
}

std::string ThreadNameTable::GetName(std::int32_t threadId) const {
  std::lock_guard<std::mutex> guard(lock_);
  auto found = names_.find(threadId);
  return found == names_.end() ? std::string() : found->second;
}

void ThreadNameTable::Remove(std::int32_t threadId) {
  std::lock_guard<std::mutex> guard(lock_);
  names_.erase(threadId);
}

std::int32_t ThreadNameTable::FindThreadId(const std::string& name) const {
  std::lock_guard<std::mutex> guard(lock_);
  for (const auto& entry : names_) {
    if (entry.second == name) return entry.first;
  }
  return -1;
}
