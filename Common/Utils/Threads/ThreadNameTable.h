#pragma once
// Thread ids and the names under which the threads registered ("Main" for the main thread).

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

class ThreadNameTable {
 public:
  ThreadNameTable() = default;
  ThreadNameTable(const ThreadNameTable&) = delete;
  ThreadNameTable& operator=(const ThreadNameTable&) = delete;

  void SetName(std::int32_t threadId, const std::string& name);
  // Empty for a thread without a name.
  std::string GetName(std::int32_t threadId) const;
  void Remove(std::int32_t threadId);
  // The lowest id (as a signed number) whose name equals `name` exactly; -1 when none has it.
  std::int32_t FindThreadId(const std::string& name) const;

 private:
  mutable std::mutex lock_;
  std::map<std::int32_t, std::string> names_;
};
