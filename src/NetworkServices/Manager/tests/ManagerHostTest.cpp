// The manager reached through the device manager: made on the first request, registered with the
// receiver's model whenever it comes, and gone from the slot with its host.

#include <gtest/gtest.h>

#include <vector>

#include "DeviceManager/SettingViewCache.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "NetworkServices/Manager/NetworkServiceManagerHost.h"

namespace {

class RecordingTarget : public IReceiverModelRegisterable {
 public:
  int Register(WQRM::ReceiverModelPtr model) override {
    calls.push_back(model ? "register" : "register null");
    return 1;
  }
  void Unregister(WQRM::ReceiverModelPtr) override { calls.push_back("unregister"); }
  std::vector<std::string> calls;
};

TEST(NetworkServiceRegisterableTest, ATargetInstalledLaterIsRegisteredWithTheKeptModel) {
  NetworkServiceRegisterable forwarder;
  WQRM::ReceiverModelPtr model;
  WQRM::CreateReceiverModel(model);
  RecordingTarget target;
  EXPECT_EQ(forwarder.Register(model), 1);  // nobody to forward to yet
  forwarder.SetTarget(&target);
  forwarder.Unregister(model);
  forwarder.Register(model);
  forwarder.SetTarget(nullptr);
  forwarder.Register(model);  // detached: the target hears nothing more
  EXPECT_EQ(target.calls, (std::vector<std::string>{"register", "unregister", "register", "unregister"}));
}

TEST(NetworkServiceManagerHostTest, TheDeviceManagerMakesTheManagerOnFirstUseWhileTheHostLives) {
  WQKP4DeviceManager devices;
  SettingViewCache settings;
  EXPECT_EQ(devices.GetNetworkServiceManager(), nullptr);
  {
    NetworkServiceManagerHost host(devices, settings, nullptr);
    WQNetworkServiceManager* manager = devices.GetNetworkServiceManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(devices.GetNetworkServiceManager(), manager);
    EXPECT_FALSE(manager->IsRtnActive());
    EXPECT_EQ(manager->GetNtripClientStatusText(), "-");
    EXPECT_EQ(manager->GetReceiverClientStatusText(), "--");
  }
  EXPECT_EQ(devices.GetNetworkServiceManager(), nullptr);
}

}  // namespace
