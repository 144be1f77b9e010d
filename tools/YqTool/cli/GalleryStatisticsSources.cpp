// The gallery's sources of System Statistics (403), the Task Viewer (405) and the heaps viewer
// (125): the host's memory, its volumes, the program's threads (named with their handles, loaded
// as the host happens to be) and the allocator's totals (grown by every screen drawn before)
// would read otherwise on every run and in every order of the gallery. While the screen is
// drawn it reads fixed figures a device could show; after its last picture the program's sources
// come back. Part of the tool's program, which links the screen modules whole; the program
// itself keeps its own sources.

#include "GalleryStorage.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/SystemToolsScreens/HeapsViewerScreen.h"
#include "Screens/SystemToolsScreens/SystemStatisticsScreen.h"
#include "Screens/SystemToolsScreens/TaskManagerScreen.h"

namespace {

DiskSpaceInfo Space(std::int64_t total, std::int64_t free) {
  DiskSpaceInfo space;
  space.totalBytes = total;
  space.freeBytes = free;
  space.totalText = std::to_wstring(total >> 20) + L"M";
  space.freeText = std::to_wstring(free >> 20) + L"M";
  return space;
}

void FixedStatistics() {
  SystemStatistics::Sources sources;
  // The same memory the action screen's tile reads in the gallery.
  sources.memory = [] { return YqTool::GalleryStorage::Memory(); };
  sources.rates = [] {
    std::array<Core::MemoryLossTracker, 3> rates{};
    for (Core::MemoryLossTracker& rate : rates) rate.lastAvailable = 320ll << 20, rate.samples = 1;
    return rates;
  };
  // The data folder lies on the internal flash.
  sources.store = [] { return Space(7'818'182'656, 6'442'450'944); };
  SystemStatistics::SetSources(std::move(sources));
}

void FixedThreads() {
  TaskManagerScreen::Statistics statistics;
  statistics.update = [] {};
  statistics.usage = [](std::map<std::string, double>& usage) {
    usage = {{"GUI (0x1F4)", 7.5},          {"CmdHnd_LongTasks (0x1F8)", 0.4}, {"CmdHnd_QuickTasks (0x1FC)", 0.2},
             {"CmdHnd_HelpDesk (0x200)", 0}, {"ReceiverPort0 (0x204)", 2.1},    {"Idle (0x208)", 86.3},
             {"~other processes", 3.5}};
  };
  statistics.startIdle = [] {};
  statistics.stopIdle = [] {};
  statistics.cpuLoadingLogged = [] { return false; };
  TaskManagerScreen::SetStatistics(std::move(statistics));
}

Util::HeapCategory Category(const wchar_t* name, std::uint32_t mask, std::uint32_t count, std::uint32_t bytes) {
  Util::HeapCategory category;
  category.blockCount = count;
  category.totalBytes = bytes;
  category.flagMask = mask;
  category.name = name;
  return category;
}

// The C library's one heap as the allocator reports it: a 20 MB arena and three blocks mapped on
// their own (4 MB), block counts only for the free and the mapped blocks.
void FixedHeaps() {
  HeapsViewerScreen::SetHeapSource([](std::vector<Util::HeapRecord>& heaps) {
    Util::HeapRecord heap;
    heap.heapId = 0;
    heap.categories = {Category(L"all", 0, 57, 25'165'824),
                       Category(L"free", Util::HeapFlag::Free, 54, 3'407'872),
                       Category(L"fixed", Util::HeapFlag::Fixed, 0, 17'563'648),
                       Category(L"movable", Util::HeapFlag::Movable, 0, 0),
                       Category(L"decommit", Util::HeapFlag::Decommit, 0, 131'072),
                       Category(L"big block", Util::HeapFlag::BigBlock, 3, 4'194'304)};
    heaps.assign(1, heap);
  });
}

[[maybe_unused]] const bool registered =
    ShootStates::RegisterArrange(SystemStatistics::kScreenId, &FixedStatistics) &&
    ShootStates::RegisterLeave(SystemStatistics::kScreenId, [] { SystemStatistics::SetSources({}); }) &&
    ShootStates::RegisterArrange(TaskManagerScreen::kScreenId, &FixedThreads) &&
    ShootStates::RegisterLeave(TaskManagerScreen::kScreenId, [] { TaskManagerScreen::SetStatistics({}); }) &&
    ShootStates::RegisterArrange(HeapsViewerScreen::kScreenId, &FixedHeaps) &&
    ShootStates::RegisterLeave(HeapsViewerScreen::kScreenId, [] { HeapsViewerScreen::SetHeapSource(nullptr); });

}  // namespace
