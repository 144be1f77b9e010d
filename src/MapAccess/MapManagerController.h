#pragma once
// The domain-model implementation's map manager. The factory creates and owns it; the domain
// groups hand its raw pointer to the commands they create. Only its state lives here so far: the
// manager classes and their operations join with the domain-model commands.

#include <memory>
#include <string>

#include "MapDatabase/Maps/IReceiverFileManager.h"
#include "Utils/Storage/StringListWithPolicy.h"

namespace MapDomainModel {

class MapManagerController {
 public:
  Util::StringListWithPolicy mapsFolder;
  std::shared_ptr<MapsDb::IReceiverFileManager> receiverFileManager;
  std::string currentMapName;  // UTF-8
};

}  // namespace MapDomainModel
