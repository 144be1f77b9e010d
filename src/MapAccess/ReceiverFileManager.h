#pragma once
// Deletes the files of resources that are kept on the receiver (store place 1) through the
// receiver's file service. Until the receiver layer installs that service, such a deletion is
// refused and logged, and the stores keep the resource's row.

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
