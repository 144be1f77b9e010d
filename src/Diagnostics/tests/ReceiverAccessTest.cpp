// The self-tests' view of the GNSS board over the program's device manager: the board counts as
// connected only in the manager's connected state, with or without a receiver built.

#include <gtest/gtest.h>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Diagnostics/Helpers/CKP4ReceiverAccess.h"

namespace {

TEST(ReceiverAccessTest, TheBoardIsConnectedInTheDeviceManagersConnectedStateOnly) {
  Diagnostics::Helpers::SetReceiverAccess(nullptr);
  EXPECT_FALSE(Diagnostics::Helpers::GetReceiverAccess().IsBoardConnected()) << "no device manager";
  WQKP4DeviceManager manager;
  struct Case {
    int state;
    bool connected;
  };
  for (const Case& c : {Case{0, false}, Case{1, false}, Case{SystemState::kGnssBoardConnected, true}, Case{3, false}}) {
    manager.GetSystemState().SetGnssBoardState(c.state);
    EXPECT_EQ(Diagnostics::Helpers::GetReceiverAccess().IsBoardConnected(), c.connected) << c.state;
  }
}

}  // namespace
