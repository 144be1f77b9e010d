/*
 * Checks that, when no WQKP4DeviceManager instance exists, the host takes port configuration
 * requests without writing to the log.
 */
#include "DeviceManager/DeviceManagerReceiverPortHost.h"

#include <gtest/gtest.h>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Generic/LogCapture.h"

namespace {

TEST(ReceiverPortHostTest, WithoutAReceiverThePortRequestsGoNowhereAndReportNothing) {
  // The null instance is this case's precondition, so a failure here ends the test.
  ASSERT_EQ(WQKP4DeviceManager::GetInstance(), nullptr);
  TestSupport::LogCapture log;
  DeviceManagerReceiverPortHost host;
  host.ConfigureReceiverPortInput(3, "/dev/ser/c");
  host.ConfigureReceiverPortOutput(2, 1, "/dev/ser/d");
  EXPECT_EQ(log.Text(), L"");
}

}  // namespace
