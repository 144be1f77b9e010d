#include "Screens/StatusScreens/CKP4HardwareStatusScreen.h"

#include <cmath>
#include <cstdio>
#include <mutex>
#include <thread>

#include "Commands/SwitchToScreen.h"
#include "DeviceManager/SystemState.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/StatusScreens/StatusBarDevices.h"

using StatusGrid::BoardRevision;

// The read's result, shared with the worker so that either may go first.
struct CKP4HardwareStatusScreen::PendingRead {
  std::mutex lock;
  bool done = false;
  bool answered = false;
  std::string reply;
  std::thread worker;
};

namespace {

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
    : CKP4StatusGridScreen(args, L"Hardware Status", StatusGrid::kHardwareOverall),
      pending_(std::make_shared<PendingRead>()) {
  AddGroups(StatusGrid::HardwareItems());
  groupFiveStart_ = GetRows().size();
  AddGroup(StatusGrid::HardwareGroupFive(BoardRevision::Pending));
  builder->GetGrid().Arrange();
  bottomLine.left.caption = Text(L"Back").Text;
  bottomLine.left.SetCommand(CGUICommandPtr(new Commands::SwitchToScreen(kSystemScreenId, nullptr, 2)));
  bottomLine.right.caption = Text(L"Tests").Text;
  bottomLine.right.SetCommand(CGUICommandPtr(new Commands::SwitchToScreen(kDiagnosticsScreenId, nullptr, 2)));

  // The receiver may take seconds to answer: the screen is shown at once.
  const RevisionReader reader = installedReader ? installedReader : RevisionReader(&ReadFromReceiver);
  std::shared_ptr<PendingRead> pending = pending_;
  pending_->worker = std::thread([pending, reader] {
    std::string reply;
    const bool answered = reader(&reply);
    std::lock_guard<std::mutex> guard(pending->lock);
    pending->answered = answered;
    pending->reply = reply;
    pending->done = true;
  });
  StartTicks();
}

CKP4HardwareStatusScreen::~CKP4HardwareStatusScreen() {
  SetMonitoring(false);
  if (pending_->worker.joinable()) pending_->worker.join();
}

bool CKP4HardwareStatusScreen::ApplyRevisionAnswer() {
  if (revision_ != BoardRevision::Pending) return false;
  BoardRevision revision = BoardRevision::Pending;
  {
    std::lock_guard<std::mutex> guard(pending_->lock);
    if (!pending_->done) return false;
    revision = StatusGrid::RevisionOf(pending_->answered, pending_->reply);
  }
  ShowRevision(revision);
  return true;
}

void CKP4HardwareStatusScreen::ShowRevision(StatusGrid::BoardRevision revision) {
  revision_ = revision;
  ReplaceItems(groupFiveStart_, StatusGrid::HardwareGroupFive(revision_));
}

void CKP4HardwareStatusScreen::DoAnimate(const eC_Value& tickFactor) {
  ApplyRevisionAnswer();
  CKP4StatusGridScreen::DoAnimate(tickFactor);
}

bool CKP4HardwareStatusScreen::Read(int number, double* value) {
  SystemState* state = GetStatusBarDevices().GetSystemState();
  if (!state) return false;
  *value = state->GetHardwareValue(number);
  return !std::isnan(*value);
}

void CKP4HardwareStatusScreen::Write(int number, double value) {
  if (SystemState* state = GetStatusBarDevices().GetSystemState()) state->SetHardwareValue(number, value);
}

std::wstring CKP4HardwareStatusScreen::Format(double value) const {
  wchar_t text[64];
  std::swprintf(text, 64, L"%.2f", value);
  return text;
}

void CKP4HardwareStatusScreen::SetMonitoring(bool on) {
  if (SystemState* state = GetStatusBarDevices().GetSystemState()) state->hardwareMonitoring.store(on);
}

bool HardwareStatusScreenRegistered() { return registered; }
