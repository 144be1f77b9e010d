#include "Screens/ActionScreen/RtkScreens/RtkScreensRegistration.h"

#include <cstring>
#include <vector>

#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/ActionScreen/RtkScreens/CKP4RTKDataControl.h"
#include "Screens/ActionScreen/RtkScreens/CKP4RTKEnginesScreen.h"
#include "Screens/ActionScreen/RtkScreens/KezCssScreen.h"
#include "Screens/ActionScreen/RtkScreens/RtkEngineSource.h"

namespace ActionScreen {

namespace {

constexpr int kEnginesStyle = 0;
constexpr int kCssStyle = 8;

const bool enginesRegistered =
    RegisterScreen(CKP4RTKEnginesScreen::kScreenId, L"RTK V6", &CreateScreen<CKP4RTKEnginesScreen>, kEnginesStyle, 0);
const bool cssRegistered = RegisterScreen(KezCssScreen::kScreenId, L"CSS", &CreateScreen<KezCssScreen>, kCssStyle, 0);

// Gallery records: a fixed engine, floating ones, one without data and one without a weight.
WQRM::RtkEngineRecord GalleryRecord(int engine) {
  const std::uint8_t state = engine == 4 ? 0 : 1;
  const std::uint8_t kind = engine == 0 ? 0 : engine == 5 ? 2 : 1;
  const std::int32_t esr = 1000 + engine;
  const std::int32_t weight = engine == 3 ? 2147483647 : 90 - 15 * engine;
  const float bar = 100.0f - 17.5f * static_cast<float>(engine);
  const float accuracy = 0.012f + 0.05f * static_cast<float>(engine);
  WQRM::RtkEngineRecord bytes{};
  bytes[0] = static_cast<char>(state);
  bytes[1] = static_cast<char>(kind);
  bytes[2] = static_cast<char>(9 + engine);
  bytes[3] = static_cast<char>(7 - engine);
  // The board's byte order is the host's on the machines the program runs on.
  std::memcpy(bytes.data() + 6, &esr, 4);
  std::memcpy(bytes.data() + 10, &weight, 4);
  std::memcpy(bytes.data() + 14, &bar, 4);
  std::memcpy(bytes.data() + 18, &accuracy, 4);
  return bytes;
}

std::vector<WQRM::RtkEngineRecord> GalleryRecords() {
  std::vector<WQRM::RtkEngineRecord> records;
  for (int engine = 0; engine < 6; ++engine) records.push_back(GalleryRecord(engine));
  return records;
}

const bool enginesState = ShootStates::Register(CKP4RTKEnginesScreen::kScreenId, "six-engines", [](CKP4BaseScreen& screen) {
  dynamic_cast<CKP4RTKEnginesScreen&>(screen).UpdateEngines(GalleryRecords());
});

const bool cssState = ShootStates::Register(KezCssScreen::kScreenId, "six-engines", [](CKP4BaseScreen& screen) {
  auto& css = dynamic_cast<KezCssScreen&>(screen);
  css.FillEngineRows(GalleryRecords());
  std::vector<WQRM::RtkFlagCounters> counters(6);
  for (int engine = 0; engine < 6; ++engine) counters[engine] = {120 - engine, 30 + engine, 4, engine == 2 ? 2147483647 : 1};
  css.FillFlagRows(counters);
});

// The screen orders "mu" and switches the flag counting on as it shows, and its table takes what
// they bring at its next refresh, a second later: drawn at once, the first look showed the engine
// rows empty or filled as the board's second happened to fall. It is drawn once the records of the
// first "mu" have come, refreshed at that moment, as a user sees it a second after opening; the
// counters are then those of the epochs before that "mu" (the counting starts afresh with the
// screen, and a satellite counts from its second epoch with lock counters). A state that planted
// its own rows is drawn as it planted them.
const bool cssReady = ShootStates::RegisterReady(KezCssScreen::kScreenId, [](CKP4BaseScreen& screen) {
  auto& css = dynamic_cast<KezCssScreen&>(screen);
  if (!css.CellText(0, 1).empty()) return true;
  WQRM::RtkMultiEngine* engines = FindRtkMultiEngine();
  if (!engines) return true;
  std::vector<WQRM::RtkEngineRecord> records;
  if (!engines->GetEngineRecords(records) || records.empty()) return false;
  css.DoAnimate(1);
  return true;
});

// The engines screen shows what the receiver holds as it is built, and showing it orders "mu" and
// forgets what was held; its columns take the new records at its refresh a second later. Drawn at
// once, its first look had no engines while the table's showed the board's. It is drawn as the
// table is: once the records of the first "mu" since it showed have come, refreshed then. Columns
// already shown (a planted state) are drawn as they are.
const bool enginesReady = ShootStates::RegisterReady(CKP4RTKEnginesScreen::kScreenId, [](CKP4BaseScreen& screen) {
  auto& engines = dynamic_cast<CKP4RTKEnginesScreen&>(screen);
  if (!engines.GetColumn(0).data->IsInvisible()) return true;
  WQRM::RtkMultiEngine* multiEngine = FindRtkMultiEngine();
  if (!multiEngine) return true;
  std::vector<WQRM::RtkEngineRecord> records;
  if (!multiEngine->GetEngineRecords(records) || records.empty()) return false;
  engines.DoAnimate(1);
  return true;
});

}  // namespace

bool RtkScreensRegistered() { return enginesRegistered && cssRegistered && enginesState && enginesReady && cssState && cssReady; }

}  // namespace ActionScreen
