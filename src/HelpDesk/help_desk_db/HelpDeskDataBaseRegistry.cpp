/*
 * Keeps one HelpDeskDataBase for each calling thread in a map guarded by one mutex. Acquire makes
 * the entry on a thread's first call and returns the same pointer until that thread calls Release,
 * which destroys the object, so the pointer must not be used afterwards.
 */
#include "HelpDesk/help_desk_db/HelpDeskDataBaseRegistry.h"

#include "Utils/Paths/ProgramPaths.h"

namespace WQDomHelpDesk {

HelpDeskDataBaseRegistry::HelpDeskDataBaseRegistry(FolderSource dataFolder_, std::wstring templateFile_)
    : dataFolder(dataFolder_ ? std::move(dataFolder_) : FolderSource(&Util::GetDataDirectory)),
      templateFile(std::move(templateFile_)) {}

HelpDeskDataBaseRegistry::~HelpDeskDataBaseRegistry() = default;

HelpDeskDataBase* HelpDeskDataBaseRegistry::Acquire() {
  // Held during construction, so two threads acquiring at once check the file one after the other.
  std::lock_guard<std::mutex> lock(mutex);
  std::unique_ptr<HelpDeskDataBase>& entry = databases[std::this_thread::get_id()];
  if (!entry) entry = std::make_unique<HelpDeskDataBase>(dataFolder(), templateFile);
  return entry.get();
}

void HelpDeskDataBaseRegistry::Release() {
  // Declared outside the locked block, so the database is destroyed after the mutex is free and
  // other threads need not wait for it.
  std::unique_ptr<HelpDeskDataBase> released;
  {
    std::lock_guard<std::mutex> lock(mutex);
    auto found = databases.find(std::this_thread::get_id());
    if (found == databases.end()) return;
    released = std::move(found->second);
    databases.erase(found);
  }
}

std::size_t HelpDeskDataBaseRegistry::Size() {
  std::lock_guard<std::mutex> lock(mutex);
  return databases.size();
}

}  // namespace WQDomHelpDesk
