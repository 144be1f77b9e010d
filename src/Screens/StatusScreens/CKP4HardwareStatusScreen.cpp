/*
 * Fills a status grid with hardware values from the device manager's SystemState and judges them
 * by descriptor. The constructor asks the board for its revision first, because the last group's
 * items depend on it, then adds the groups, arranges them and starts the ticks. The protected
 * overrides are the hooks for reading, storing, judging and printing a value; without a
 * SystemState, reads fail and writes are dropped.
 */
#include "Screens/StatusScreens/CKP4HardwareStatusScreen.h"

#include <cmath>
#include <cstdio>

#include "Commands/SwitchToScreen.h"
#include "DeviceManager/SystemState.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/StatusScreens/StatusBarDevices.h"

using StatusGrid::BoardRevision;

namespace {

// Empty unless SetRevisionReader has set it; the constructor then falls back to ReadFromReceiver.
// A reader must be set before the screen is built to have an effect.
CKP4HardwareStatusScreen::RevisionReader installedReader;

bool ReadFromReceiver(std::string* reply) {
  WQKP4DeviceManager* dm = WQKP4DeviceManager::GetInstance();
  WQRM::WQReceiver* receiver = dm ? dm->GetReceiver() : nullptr;
  if (!receiver) return false;
  WQRM::ReceiverModelPtr model = receiver->GetReceiverModel(WQRM::Command);
  return model && model->GetParameter("/par/rcv/ver/board", reply, 3000) > 0;
}

const bool registered = RegisterScreen(CKP4HardwareStatusScreen::kScreenId, L"Hardware Status", &CreateScreen<CKP4HardwareStatusScreen>, 8, 0);

const Localization::ContextTexts Text(L"Hardware Status");

}  // namespace

void CKP4HardwareStatusScreen::SetRevisionReader(RevisionReader reader) { installedReader = std::move(reader); }

CKP4HardwareStatusScreen::CKP4HardwareStatusScreen(const ScreenCreateArgs& args)
    : CKP4StatusGridScreen(args, L"Hardware Status", StatusGrid::kHardwareOverall) {
  // The board's revision decides the fifth group, so the screen is built once the board has
  // answered or its read has timed out.
  const RevisionReader reader = installedReader ? installedReader : RevisionReader(&ReadFromReceiver);
  std::string reply;
  const bool answered = reader(&reply);
  revision_ = StatusGrid::RevisionOf(answered, reply);
  AddGroups(StatusGrid::HardwareItems());
  // Taken before the fifth group is added, so it is the index of that group's first row, where
  // ShowRevision later swaps in other items.
  groupFiveStart_ = GetRows().size();
  AddGroup(StatusGrid::HardwareGroupFive(revision_));
  builder->GetGrid().Arrange();
  bottomLine.left.caption = Text(L"Back").Text;
  bottomLine.left.SetCommand(CGUICommandPtr(new Commands::SwitchToScreen(kSystemScreenId, nullptr, 2)));
  bottomLine.right.caption = Text(L"Tests").Text;
  bottomLine.right.SetCommand(CGUICommandPtr(new Commands::SwitchToScreen(kDiagnosticsScreenId, nullptr, 2)));
  StartTicks();
}

CKP4HardwareStatusScreen::~CKP4HardwareStatusScreen() = default;

void CKP4HardwareStatusScreen::ShowRevision(StatusGrid::BoardRevision revision) {
  revision_ = revision;
  ReplaceItems(groupFiveStart_, StatusGrid::HardwareGroupFive(revision_));
}

bool CKP4HardwareStatusScreen::Read(int number, double* value) {
  SystemState* state = GetStatusBarDevices().GetSystemState();
  if (!state) return false;
  *value = state->GetHardwareValue(number);
  // NaN stands for a value that is not available; *value is written even then, so callers must go
  // by the result.
  return !std::isnan(*value);
}

void CKP4HardwareStatusScreen::Write(int number, double value) {
  if (SystemState* state = GetStatusBarDevices().GetSystemState()) state->SetHardwareValue(number, value);
}

bool CKP4HardwareStatusScreen::IsGood(Row& row, double value) {
  // The descriptor is looked up once and kept in the row, where Format finds its decimals. Without
  // a SystemState, StatusDescriptors supplies it.
  if (!row.hardware) {
    SystemState* state = GetStatusBarDevices().GetSystemState();
    row.hardware = state ? state->GetHardwareDescriptor(row.item.number) : StatusDescriptors::Hardware(row.item.number);
  }
  return row.hardware->IsGood(value);
}

std::wstring CKP4HardwareStatusScreen::Format(const Row& row, double value) const {
  // Fixed-point with the descriptor's decimals.
  wchar_t text[64];
  // The star takes the precision from the argument: 3.14159 with one decimal prints 3.1. A row not
  // yet judged has no descriptor and gets two decimals.
  std::swprintf(text, 64, L"%.*f", row.hardware ? row.hardware->decimals : 2, value);
  return text;
}

void CKP4HardwareStatusScreen::SetMonitoring(bool on) {
  if (SystemState* state = GetStatusBarDevices().GetSystemState()) state->SetHardwareMonitoring(on);
}

bool HardwareStatusScreenRegistered() { return registered; }
