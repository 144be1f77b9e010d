#pragma once
// One HelpDeskDataBase per thread: a thread acquires its own before it touches messages and
// releases it when its unit of work is done. Each first acquisition checks the file again.

#include "HelpDesk/help_desk_db/HelpDeskDataBase.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace WQDomHelpDesk {

class HelpDeskDataBaseRegistry {
 public:
  typedef std::function<std::wstring()> FolderSource;

  // dataFolder empty: Util::GetDataDirectory(); templateFile empty: beside the program.
  explicit HelpDeskDataBaseRegistry(FolderSource dataFolder = FolderSource(),
                                    std::wstring templateFile = std::wstring());
  ~HelpDeskDataBaseRegistry();

  HelpDeskDataBase* Acquire();
  // Nothing happens for a thread that holds none.
  void Release();
  std::size_t Size();

 private:
  std::mutex mutex;
  FolderSource dataFolder;
  std::wstring templateFile;
  std::map<std::thread::id, std::unique_ptr<HelpDeskDataBase>> databases;
};

}  // namespace WQDomHelpDesk
