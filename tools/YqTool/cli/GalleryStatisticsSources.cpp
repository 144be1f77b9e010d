// The gallery's sources of System Statistics (403) and the Task Viewer (405): the host's memory,
// its volumes and the program's threads (named with their handles, loaded as the host happens to
// be) would read otherwise on every run and in every order of the gallery. While the screen is
// drawn it reads fixed figures a device could show; after its last picture the program's sources
// come back. Part of the tool's program, which links the screen modules whole; the program
// itself keeps its own sources.

#include "GalleryStorage.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/SystemToolsScreens/SystemStatisticsScreen.h"
#include "Screens/SystemToolsScreens/TaskManagerScreen.h"

namespace {

using SystemToolsScreens::SystemStatisticsScreen;
using SystemToolsScreens::TaskManagerScreen;

DiskSpaceInfo Space(std::int64_t total, std::int64_t free) {
  DiskSpaceInfo space;
  space.totalBytes = total;
  space.freeBytes = free;
  space.totalText = std::to_wstring(total >> 20) + L"M";
  space.freeText = std::to_wstring(free >> 20) + L"M";
  return space;
}

void FixedStatistics() {
  SystemStatisticsScreen::Sources sources;
  // The same memory the action screen's tile reads in the gallery.
  sources.memory = [] { return YqTool::GalleryStorage::Memory(); };
  sources.rates = [] {
    std::array<Core::MemoryLossTracker, 3> rates{};
    for (Core::MemoryLossTracker& rate : rates) rate.lastAvailable = 320ll << 20, rate.samples = 1;
    return rates;
  };
  // The data folder lies on the internal flash.
  sources.store = [] { return Space(7'818'182'656, 6'442'450'944); };
  SystemStatisticsScreen::SetSources(std::move(sources));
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

[[maybe_unused]] const bool registered =
    ShootStates::RegisterArrange(SystemStatisticsScreen::kScreenId, &FixedStatistics) &&
    ShootStates::RegisterLeave(SystemStatisticsScreen::kScreenId, [] { SystemStatisticsScreen::SetSources({}); }) &&
    ShootStates::RegisterArrange(TaskManagerScreen::kScreenId, &FixedThreads) &&
    ShootStates::RegisterLeave(TaskManagerScreen::kScreenId, [] { TaskManagerScreen::SetStatistics({}); });

}  // namespace
