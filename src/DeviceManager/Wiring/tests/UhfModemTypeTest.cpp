// A change of the UHF modem type lets the old type's object go: the next request makes the
// model of the new type, while a holder of the old handle keeps its object.

#include <gtest/gtest.h>

#include <memory>

#include "DeviceModel/UHF_Model/Fq915UhfModemModel.h"
#include "DeviceModel/UHF_Model/ReceiverUhfModemModel.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "SimulatedUhfManager.h"

namespace UhfDeviceTest {
namespace {

using UhfModemTypeTest = SimulatedUhfManagerTest;

TEST_F(UhfModemTypeTest, ANewTypeGetsAModemObjectOfItsOwnModel) {
  DeviceManagerHost host = StartOn("dialect fq915\n", L"COM_UHF_TYPE");
  manager_->SetUhfModemType(2);
  manager_->Init(host);
  const std::shared_ptr<WQUhfModem> hopping = manager_->GetUhfModem();
  ASSERT_NE(hopping, nullptr);
  ASSERT_NE(dynamic_cast<Fq915UhfModemModel*>(hopping->GetModel()), nullptr);

  manager_->SetUhfModemType(1);
  const std::shared_ptr<WQUhfModem> board = manager_->GetUhfModem();
  ASSERT_NE(board, nullptr);
  EXPECT_NE(board, hopping);
  EXPECT_NE(dynamic_cast<ReceiverUhfModemModel*>(board->GetModel()), nullptr);
  EXPECT_NE(dynamic_cast<Fq915UhfModemModel*>(hopping->GetModel()), nullptr) << "the old handle keeps its object";
}

}  // namespace
}  // namespace UhfDeviceTest
