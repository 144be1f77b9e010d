// The states the screen gallery draws of the update screens, over hand-set model states.

#include <utility>

#include <boost/make_shared.hpp>

#include "Commands/SwitchToScreen.h"
#include "Core/Controllers/DeviceKind.h"
#include "DeviceManager/HiddenModeState.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/UpdateScreens/CKP4ApplicationChoosing.h"
#include "Screens/UpdateScreens/CKP4UpdateNowScreen.h"
#include "Screens/UpdateScreens/CKP4VersionsScreen.h"
#include "Screens/UpdateScreens/UpdateScreenIds.h"

namespace {

using Model = CKP4UpdateNowScreenModel;
using Application = WQDom::DomainModelNS::ApplicationNS::Application;

boost::shared_ptr<Application> Offered(unsigned char id, const char* name, const wchar_t* installed,
                                       const wchar_t* offered, std::int64_t size) {
  auto application = boost::make_shared<Application>();
  boost::uuids::uuid uuid{};
  uuid.data[15] = id;
  application->SetUUID(uuid);
  application->SetName(name);
  application->SetCurrentVersion(Util::CVersion(installed));
  if (offered)
    application->AddPart(boost::make_shared<WQDom::DomainModelNS::ApplicationNS::ApplicationPart>(
        Util::CVersion(offered), size));
  return application;
}

// Showing the screen starts a real check for updates, whose worker reports into the same model
// (over the gallery's refusing service): a state set by hand before the worker has done would be
// overwritten at a moment of the worker's choosing. So a state only records what it sets, and the
// screen's readiness test below sets it once the check has ended; nothing changes the model then.
ShootStates::Prepare& PendingState() {
  static ShootStates::Prepare pending;
  return pending;
}

const bool updateNowReady = ShootStates::RegisterReady(UpdateScreenIds::kUpdateNow, [](CKP4BaseScreen& base) {
  auto* screen = dynamic_cast<CKP4UpdateNowScreen*>(&base);
  if (!screen) return true;
  Model& model = screen->GetModel();
  if (model.IsRequestRunning()) return false;
  if (const ShootStates::Prepare pending = std::exchange(PendingState(), nullptr)) {
    pending(base);
    // The picture follows on a later turn, once what the refresh posted has run.
    return false;
  }
  // The screen follows its model on a timer: it refreshes now, and shows the model's last state
  // once it has read it.
  screen->DoAnimate(1);
  Util::TSynch<CSynchModuleEventListener>::ScopedLock lock(model);
  return model.isRead;
});

// Sets the model's state under its lock and lets the screen refresh from it, once the screen's
// own check has ended.
template <class Arrange>
ShootStates::Prepare UpdateNowState(Arrange arrange) {
  const ShootStates::Prepare apply = [arrange](CKP4BaseScreen& base) {
    auto* screen = dynamic_cast<CKP4UpdateNowScreen*>(&base);
    if (!screen) return;
    Model& model = screen->GetModel();
    model.OnApplicationsReceived({Offered(1, "GeoData", L"1.0.0.0", L"2.0.0.0", 1572864),
                                  Offered(2, "YQ", L"2.4.1.730", L"2.5.0.12", 48234496),
                                  Offered(3, "GNSS Firmware", L"3.6.7.0", nullptr, 0)});
    {
      Util::TSynch<CSynchModuleEventListener>::ScopedLock lock(model);
      arrange(model);
      model.isRead = false;
    }
    screen->DoAnimate(1);
    screen->DoAnimate(1);
  };
  return [apply](CKP4BaseScreen&) { PendingState() = apply; };
}

void SetStates(Model& model, int manager, int managerCode, int client, int clientCode) {
  model.updateSoftwareManagerState.action = manager;
  model.updateSoftwareManagerState.returnCode = managerCode;
  model.updateServiceClientState.action = client;
  model.updateServiceClientState.returnCode = clientCode;
  model.updateServiceClientState.errors.clear();
}

// The two offers listed on the screen made again at an update level; the screen reads the level
// when it is made, and the device's own level is back for every later screen.
ShootStates::Prepare UpdateNowAtLevel(int level) {
  const ShootStates::Prepare listed = UpdateNowState([](Model& m) { SetStates(m, 1, 1, 1, 1); });
  return [listed, level](CKP4BaseScreen& base) {
    HiddenModeState& hidden = ProgramHiddenModeState();
    const bool on = hidden.IsOn();
    const int own = hidden.GetUpdateLevel();
    hidden.Set(on, level);
    Commands::SwitchToScreen(base.GetScreenId(), ScreenArgsPtr(), Commands::kNoAnimation).Do();
    hidden.Set(on, own);
    listed(base);
  };
}

// The screen made again on a device of that kind; the device's own kind for every later screen.
ShootStates::Prepare TargetsOfKind(int kind) {
  return [kind](CKP4BaseScreen& base) {
    CKP4ApplicationChoosing::SetDeviceKindSource([kind] { return kind; });
    Commands::SwitchToScreen(base.GetScreenId(), ScreenArgsPtr(), Commands::kNoAnimation).Do();
    CKP4ApplicationChoosing::SetDeviceKindSource({});
  };
}

[[maybe_unused]] const bool states[] = {
    updateNowReady,
    ShootStates::Register(UpdateScreenIds::kUpdateNow, "checking",
                          UpdateNowState([](Model& m) { SetStates(m, 1, 0, 1, 0); })),
    ShootStates::Register(UpdateScreenIds::kUpdateNow, "up-to-date", UpdateNowState([](Model& m) {
                            m.applications.clear();
                            SetStates(m, 1, 1, 1, 1);
                          })),
    ShootStates::Register(UpdateScreenIds::kUpdateNow, "two-updates",
                          UpdateNowState([](Model& m) { SetStates(m, 1, 1, 1, 1); })),
    ShootStates::Register(UpdateScreenIds::kUpdateNow, "no-connection", UpdateNowState([](Model& m) {
                            SetStates(m, 1, 1, 1, 1);
                            m.updateServiceClientState.errors.push_back(L"no answer");
                          })),
    ShootStates::Register(UpdateScreenIds::kUpdateNow, "downloading", UpdateNowState([](Model& m) {
                            SetStates(m, 3, 0, 2, 0);
                            m.updateServiceClientState.applicationUuid = m.applications.begin()->first;
                            m.changedModule = m.updateServiceClientState.moduleType;
                            m.downloadPercent = 42;
                            m.updateSoftwareManagerState.manualUpdateState = 1;
                          })),
    ShootStates::Register(UpdateScreenIds::kUpdateNow, "level0", UpdateNowAtLevel(0)),
    ShootStates::Register(UpdateScreenIds::kUpdateNow, "level3", UpdateNowAtLevel(3)),
    // The gallery's device is of the first kind: its first look lists that kind's targets.
    ShootStates::Register(UpdateScreenIds::kApplicationChoosing, "kind4", TargetsOfKind(OrvanteQX)),
    ShootStates::Register(UpdateScreenIds::kVersions, "filled",
                          [](CKP4BaseScreen& base) {
                            auto* screen = dynamic_cast<CKP4VersionsScreen*>(&base);
                            if (!screen) return;
                            const wchar_t* const values[] = {L"2.4.1",   L"07.11",  L"3",     L"6.1 (0)", L"1.2",
                                                             L"5",       L"3.6.7",  L"",      L"2",       L"1.10",
                                                             L"QX",      L"1",      L"1.4",   L"R5",      L"A",
                                                             L"4.1",     L"2",      L"B"};
                            for (int id = 0; id < CKP4VersionsScreen::kCellCount; ++id) screen->SetVersion(id, values[id]);
                          }),
};

}  // namespace
