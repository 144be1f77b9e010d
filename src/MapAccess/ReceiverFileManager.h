#pragma once
// Deletes the files of resources that are kept on the receiver (store place 1) through the
// receiver's file service; the core registry gives it the removal of a receiver log file
// ("remove,/log/<name>:a", 3000 ms for the reply). Without a service (tools that write maps
// beside the program) such a deletion fails as with a receiver that is not connected, and the
// stores keep the resource's row.

#include <functional>
#include <string>

#include "MapDatabase/Maps/IReceiverFileManager.h"

namespace MapsDbHelpers {

class ReceiverFileManager : public MapsDb::IReceiverFileManager {
 public:
  using FileService = std::function<bool(const std::wstring& path)>;

  explicit ReceiverFileManager(FileService service = {}) : service_(std::move(service)) {}
  bool RemoveFile(const std::wstring& path) override;

 private:
  FileService service_;
};

}  // namespace MapsDbHelpers
