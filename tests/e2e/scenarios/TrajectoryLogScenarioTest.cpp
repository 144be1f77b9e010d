// The chains' trace "compound_traj.log", named without a folder, so at the device's root: the
// program empties it as it starts, before any guidance screen is shown, and keeps it open.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"

namespace {

namespace fs = std::filesystem;

TEST(TrajectoryLogScenario, TheChainsTraceIsEmptiedWhenTheProgramStarts) {
  E2e::SessionOptions options;
  auto session = std::make_unique<E2e::E2eSession>(std::move(options));
  // A log left by an earlier run: a start without any guidance screen still empties it.
  const fs::path log = session->DeviceRoot() / "compound_traj.log";
  fs::create_directories(log.parent_path());
  std::ofstream(log) << "initTracking: << an earlier run\n";
  const fs::path dataLog = session->DataFolder() / "compound_traj.log";
  std::string error;
  ASSERT_TRUE(session->Start(error)) << error;
  ASSERT_TRUE(session->Run("PressHardwareKey(HOME)").Ok());
  EXPECT_TRUE(fs::exists(log));
  EXPECT_EQ(fs::file_size(log), 0u) << "emptied at the start";
  EXPECT_FALSE(fs::exists(dataLog)) << "not in the data folder";
  EXPECT_EQ(session->Stop(), 0);
}

}  // namespace
