// The pick lists (mount points, Wi-Fi networks, Bluetooth devices) are ordinary screens of the
// settings scope: going to one from the screen that opened it commits that screen's pending
// changes, and coming back commits the pick.

#include "Screens/NetworkScreens/CKP4InternetServicesScreen.h"
#include "Screens/NetworkScreens/CKP4MountPointsScreen.h"
#include "Screens/NetworkScreens/WirelessSearchScreens.h"
#include "Screens/NetworkScreens/tests/NetworkScreensFixture.h"

TEST_F(NetworkScreensTest, APickListIsAScreenOfItsOwnSettingsScope) {
  Write("Stng/Vrs/NetworkServices/NetworkClientType", L"ntrip_client");
  for (const int list :
       {CKP4MountPointsScreen::kScreenId, CKP4WiFiNetworksScreen::kScreenId, CKP4BluetoothDevicesScreen::kScreenId}) {
    SCOPED_TRACE(list);
    Open(CKP4InternetServicesScreen::kScreenId);
    ASSERT_EQ(manager_->GetSettingsScopeScreenId(), CKP4InternetServicesScreen::kScreenId);
    const int before = commits_;
    Open(list);
    ASSERT_EQ(CurrentId(), list);
    EXPECT_EQ(manager_->GetSettingsScopeScreenId(), list);
    EXPECT_EQ(commits_, before + 1) << "the opener's changes are committed when it is left";
    Open(CKP4InternetServicesScreen::kScreenId);
    EXPECT_EQ(commits_, before + 2) << "the pick is committed on the way back";
  }
}
