#pragma once
// Deletes files that are kept on the receiver (resources with storage place 1).

#include <string>

namespace MapsDb {

class IReceiverFileManager {
 public:
  virtual ~IReceiverFileManager() = default;
  virtual bool RemoveFile(const std::wstring& path) = 0;
};

}  // namespace MapsDb
