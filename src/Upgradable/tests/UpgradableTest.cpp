// The upgradable component's phases, kept under its own lock, and the sequence the software
// manager drives over any component.

#include "Upgradable/WQKP4CUpgradable.h"

#include "Utils/tests/Generic/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <future>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

class Component : public WQKP4CUpgradable {
 public:
  const std::wstring& GetApplicationUuid() const override { return uuid_; }
  SizeRequired GetRequiredSize(const WQDom::DomainModelNS::ApplicationNS::Application&) override { return {0, 0}; }
  InstalledVersion GetInstalledVersion() override { return InstalledVersion{}; }
  bool IsUpdateEnabled() override { return false; }
  ExtraInfo GetExtraInfo() override { return ExtraInfo{}; }
  int DoPrepareUpgrade() override {
    phaseSeenInside = GetUpgradePhase();  // the lock may be taken again from inside the work
    return prepareResult;
  }
  int DoUpgrade() override {
    if (runThrows) throw std::runtime_error("upload broke off");
    return runResult;
  }
  int DoPostUpgrade() override { return finishResult; }
  int ClearPreparedFile() override { return 0; }

  int prepareResult = 0;
  int runResult = 0;
  int finishResult = 0;
  int phaseSeenInside = -1;
  bool runThrows = false;

 private:
  std::wstring uuid_ = L"00000000-0000-0000-0000-000000000000";
};

TEST(Upgradable, PhasesAndCheckedResults) {
  Component component;
  EXPECT_EQ(component.GetUpgradePhase(), kNoUpgrade);
  component.prepareResult = -1;
  EXPECT_EQ(component.UpgradePrepare(), -1);
  EXPECT_EQ(component.phaseSeenInside, kPrepareStarted);
  EXPECT_EQ(component.GetUpgradePhase(), kPrepareStarted);
  component.finishResult = 4;
  EXPECT_EQ(component.UpgradeFinish(), 4);
  EXPECT_EQ(component.GetUpgradePhase(), kFinishStarted);
  EXPECT_EQ(component.ResetUpgradePhase(), 0);
  EXPECT_EQ(component.GetUpgradePhase(), kNoUpgrade);
  EXPECT_EQ(component.UpgradeRun(), 0);
  EXPECT_EQ(component.GetUpgradePhase(), kRunStarted);
  const InstalledVersion none = component.GetInstalledVersion();
  EXPECT_FALSE(none.found);
  EXPECT_EQ(none.version.GetMajor(), -1);

  TestSupport::LogCapture log;
  UpgradeOutcome failed = RunUpgradeSequence(component);  // prepare fails: run skipped, finish runs
  EXPECT_FALSE(failed.ran);
  EXPECT_FALSE(failed.Succeeded());
  EXPECT_NE(log.Text().find(L"Error: Can not prepare for upgrade fw"), std::wstring::npos);
  // The driver's log, line for line: a failed preparation skips the run and still ends in "done".
  EXPECT_NE(log.Text().find(L"UpgradePrepare()\nError: Can not prepare for upgrade fw\nUpgradeFinish()\ndone\n"),
            std::wstring::npos)
      << log.Text();
  component.prepareResult = 0;
  component.runResult = 3;
  component.finishResult = 0;
  EXPECT_FALSE(RunUpgradeSequence(component).Succeeded());
  component.runResult = 0;
  EXPECT_TRUE(RunUpgradeSequence(component).Succeeded());
  EXPECT_NE(log.Text().find(L"done"), std::wstring::npos);
}

// Work that ends by an exception hands it on and leaves the lock: another thread reads the phase
// the run set and can reset it.
TEST(Upgradable, ExceptionFromTheWorkLeavesTheLock) {
  Component component;
  component.runThrows = true;
  EXPECT_THROW(component.UpgradeRun(), std::runtime_error);
  auto other = std::async(std::launch::async, [&component] {
    const int phase = component.GetUpgradePhase();
    return std::make_pair(phase, component.ResetUpgradePhase());
  });
  EXPECT_EQ(other.get(), std::make_pair(static_cast<int>(kRunStarted), 0));
  EXPECT_EQ(component.GetUpgradePhase(), kNoUpgrade);
}

}  // namespace
