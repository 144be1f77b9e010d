/*
 * Supplies the counter-specific steps of a status grid whose layout and ticking come from the base
 * class. Values travel as double through the base's interface but are whole counters in
 * SystemState, so Read widens them and Write and Format cut them back to int. The system state is
 * fetched anew on each call, and its absence is tolerated.
 */
#include "Screens/StatusScreens/KP4SoftwareStatusScreen.h"

#include "DeviceManager/SystemState.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/StatusScreens/StatusBarDevices.h"
#include "Utils/Logging/Log.h"

namespace {

const bool registered = RegisterScreen(KP4SoftwareStatusScreen::kScreenId, L"System Status", &CreateScreen<KP4SoftwareStatusScreen>, 8, 0);

}  // namespace

KP4SoftwareStatusScreen::KP4SoftwareStatusScreen(const ScreenCreateArgs& args)
    : CKP4StatusGridScreen(args, L"System Status", StatusGrid::kSoftwareOverall) {
  // Rows are added, then arranged, and the ticks start last, once the grid is complete.
  AddGroups(StatusGrid::SoftwareItems());
  builder->GetGrid().Arrange();
  StartTicks();
}

KP4SoftwareStatusScreen::~KP4SoftwareStatusScreen() = default;

bool KP4SoftwareStatusScreen::Read(int number, double* value) {
  SystemState* state = GetStatusBarDevices().GetSystemState();
  if (!state) return false;
  // A missing counter still puts its marker value in *value; only the false result tells the
  // caller not to use it. Without a system state *value stays untouched.
  const int count = state->GetCounter(number);
  *value = count;
  return count != SystemState::kMissingValue;
}

void KP4SoftwareStatusScreen::Write(int number, double value) {
  if (SystemState* state = GetStatusBarDevices().GetSystemState()) state->SetCounter(number, static_cast<int>(value));
}

bool KP4SoftwareStatusScreen::IsGood(Row& row, double value) {
  if (!row.counter) {
    SystemState* state = GetStatusBarDevices().GetSystemState();
    // Looked up on first use and kept in the row; without a system state the descriptor comes from
    // the static table.
    row.counter = state ? state->GetCounterDescriptor(row.item.number) : StatusDescriptors::Counter(row.item.number);
  }
  return row.counter->IsGood(static_cast<std::int32_t>(value));
}

std::wstring KP4SoftwareStatusScreen::Format(const Row&, double value) const {
  // The cast drops the decimals: 12.0 gives "12", not "12.000000".
  return std::to_wstring(static_cast<int>(value));
}

void KP4SoftwareStatusScreen::SetMonitoring(bool on) {
  if (SystemState* state = GetStatusBarDevices().GetSystemState()) state->SetCounterMonitoring(on);
}

void KP4SoftwareStatusScreen::OnWalk(int position, const Row& row, bool bad) {
  Util::Log(std::to_string(position) + " Type System Parameter " + std::to_string(row.item.number));
  if (bad) Util::Log("bOveralGood = false for Type System Parameter=" + std::to_string(row.item.number));
}

bool SoftwareStatusScreenRegistered() { return registered; }
