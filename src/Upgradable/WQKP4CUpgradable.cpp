#include "Upgradable/WQKP4CUpgradable.h"

#include "Utils/Logging/Log.h"

int WQKP4CUpgradable::UpgradePrepare() {
  ScopedLock lock(*this);
  phase_ = kPrepareStarted;
  OnBeforePrepare();
  return DoPrepareUpgrade();
}

int WQKP4CUpgradable::UpgradeRun() {
  ScopedLock lock(*this);
  phase_ = kRunStarted;
  return DoUpgrade();
}

int WQKP4CUpgradable::UpgradeFinish() {
  ScopedLock lock(*this);
  phase_ = kFinishStarted;
  const int result = DoPostUpgrade();
  OnAfterFinish();
  return result;
}

int WQKP4CUpgradable::ResetUpgradePhase() {
  ScopedLock lock(*this);
  phase_ = kNoUpgrade;
  return 0;
}

int WQKP4CUpgradable::GetUpgradePhase() {
  ScopedLock lock(*this);
  return phase_;
}

UpgradeOutcome RunUpgradeSequence(WQKP4IUpgradable& component) {
  UpgradeOutcome outcome;
  Util::Log("UpgradePrepare()", true, 0);
  outcome.prepare = component.UpgradePrepare();
  if (outcome.prepare != 0) {
    Util::Log("Error: Can not prepare for upgrade fw", true, 0);
  } else {
    Util::Log("UpgradeRun()", true, 0);
    outcome.run = component.UpgradeRun();
    outcome.ran = true;
  }
  Util::Log("UpgradeFinish()", true, 0);
  outcome.finish = component.UpgradeFinish();
  // "done" closes the sequence, whatever the steps answered; the answers go back in the outcome.
  Util::Log("done", true, 0);
  return outcome;
}
