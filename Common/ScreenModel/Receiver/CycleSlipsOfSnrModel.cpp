/*
 * Runs one cycle-slip listener for each of six modes, which combine a band with a choice of
 * satellite systems, and answers the screen from the selected one. The constructor configures all
 * six and registers them with the receiver link, so they collect side by side and switching the
 * mode loses no statistics. Start and reset act on every listener, while the getters read the
 * current one. The model owns the listeners; the link is given plain pointers to them.
 */
#include "ScreenModel/Receiver/CycleSlipsOfSnrModel.h"

#include "ScreenModel/Receiver/ReceiverLink.h"
#include "ScreenModel/Receiver/SatelliteLists.h"

namespace SCREEN_MODEL {

namespace {
constexpr int kModes = 6;
bool InRange(int mode) { return mode >= 0 && mode < kModes; }
}  // namespace

bool IsL2Mode(int mode) { return InRange(mode) && mode % 2 == 1; }
bool IncludesGps(int mode) { return InRange(mode) && mode <= 3; }
bool IncludesGlonass(int mode) { return InRange(mode) && (mode <= 1 || mode >= 4); }

// Even modes are L1 and odd ones L2; the pairs stand for both systems, GPS alone and GLONASS
// alone. GPS alone on band 1 gives 2 + 1 = 3. A band other than 0 or 1 gives 6, which lies outside
// the valid modes.
int ModeFromFlags(int band, bool gps, bool glonass) {
  if (band != 0 && band != 1) return 6;
  const int systems = gps && glonass ? 0 : gps ? 2 : 4;
  return systems + band;
}

CycleSlipsOfSnrModel::CycleSlipsOfSnrModel() : CycleSlipsOfSnrModel(DeviceManagerReceiverLink()) {}

CycleSlipsOfSnrModel::CycleSlipsOfSnrModel(std::shared_ptr<IReceiverLink> link) : link_(std::move(link)) {
  for (int mode = 0; mode < kModes; ++mode) ConfigureMode(mode);
  // ConfigureMode leaves its mode selected, so the loop ends on mode 5 and mode 0 has to be chosen
  // again. Registration comes last because the listeners read their band and system flags without
  // a lock once epochs arrive.
  SelectMode(0);
  RegisterListeners(true);
}

CycleSlipsOfSnrModel::~CycleSlipsOfSnrModel() {
  // The listeners must leave the link before they are destroyed, or it would keep pointers to
  // freed objects.
  RegisterListeners(false);
  ScopedLock guard(*this);
  currentListener_ = nullptr;
  listeners_.clear();
}

void CycleSlipsOfSnrModel::ConfigureMode(int mode) {
  SelectMode(mode);
  CycleSlipsListener* listener = GetCurrentListener();
  listener->band = IsL2Mode(mode) ? 1 : 0;
  listener->useGps = IncludesGps(mode);
  listener->useGlonass = IncludesGlonass(mode);
  const bool l2 = listener->band == 1;
  listener->SetSnrGetter(l2 ? SnrGetterL2 : SnrGetterL1);
  listener->SetLockCounterGetter(l2 ? LockCounterGetterL2 : LockCounterGetterL1);
  // Gives eight bins, with edges 0, 20, 25 and so on up to 50; the last one takes everything from
  // 50 upwards.
  listener->AddSnrBin(0);
  for (int i = 0; i <= 6; ++i) listener->AddSnrBin(20 + 5 * i);
}

void CycleSlipsOfSnrModel::SelectMode(int mode) {
  ScopedLock guard(*this);
  std::unique_ptr<CycleSlipsListener>& entry = listeners_[mode];
  if (!entry) {
    try {
      entry = std::make_unique<CycleSlipsListener>();
    } catch (...) {
      // The lookup has already inserted an empty entry. Left in place, it would be a null pointer
      // that the loops over all listeners dereference.
      listeners_.erase(mode);
      throw;
    }
  }
  currentListener_ = entry.get();
}

void CycleSlipsOfSnrModel::RegisterListeners(bool add) {
  ScopedLock guard(*this);
  if (!link_) return;
  for (auto& entry : listeners_) {
    // Only the six configured listeners ever reach the receiver; a listener of another mode is
    // neither configured nor registered.
    if (!InRange(entry.first)) continue;
    if (add)
      link_->AddEpochListener(entry.second.get());
    else
      link_->RemoveEpochListener(entry.second.get());
  }
}

int CycleSlipsOfSnrModel::GetMode() const {
  CycleSlipsListener* listener = GetCurrentListener();
  return ModeFromFlags(listener->band, listener->useGps, listener->useGlonass);
}

int CycleSlipsOfSnrModel::GetBand() const { return GetCurrentListener()->band; }
bool CycleSlipsOfSnrModel::IsGpsIncluded() const { return GetCurrentListener()->useGps; }
bool CycleSlipsOfSnrModel::IsGlonassIncluded() const { return GetCurrentListener()->useGlonass; }

void CycleSlipsOfSnrModel::GetStatistics(std::vector<CycleSlipStat>& out) const {
  GetCurrentListener()->GetStatistics(out);
}

int CycleSlipsOfSnrModel::GetEpochCount() const { return GetCurrentListener()->GetEpochCount(); }

double CycleSlipsOfSnrModel::GetAverageSnr() const { return GetCurrentListener()->GetAverageSnr(); }

void CycleSlipsOfSnrModel::ResetStatistics() {
  ScopedLock guard(*this);
  for (auto& entry : listeners_) entry.second->Reset();
}

void CycleSlipsOfSnrModel::StartListeners() {
  ScopedLock guard(*this);
  for (auto& entry : listeners_) entry.second->Start();
}

void CycleSlipsOfSnrModel::Start() {
  started = true;
  StartListeners();
  if (link_) EnableCycleSlipMessages(*link_, true);
  // Resetting last drops what the listeners gathered before the start; they stay started, as a
  // reset leaves that flag alone.
  ResetStatistics();
}

CycleSlipsListener* CycleSlipsOfSnrModel::GetCurrentListener() const {
  ScopedLock guard(*this);
  return currentListener_;
}

}  // namespace SCREEN_MODEL
