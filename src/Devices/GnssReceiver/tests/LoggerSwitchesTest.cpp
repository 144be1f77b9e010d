// The port logger's switches as the receiver model sees them: the unknown-data listener is taken
// off the model before it goes and a new one is handed over whole, a switch that has nothing to
// do does not touch the model, and the debug-port flag waits for the writer made later.

#include "Devices/GnssReceiver/ReceiverModelLogger.h"
#include "ReceiverConnection/ReceiverModel.h"

#include "Paths/TempRoots.h"

#include <gtest/gtest.h>

#include <vector>

namespace WQRM {
namespace {

class DropListenerLog : public ReceiverModel {
 public:
  int SetDropCallback(IDropListener* listener) override {
    calls.push_back(listener);
    return ReceiverModel::SetDropCallback(listener);
  }
  std::vector<IDropListener*> calls;
};

class LoggerSwitchesTest : public TestSupport::TempRootsTest {};

TEST_F(LoggerSwitchesTest, TheModelSeesNoListenerBetweenTwoWriters) {
  auto* model = new DropListenerLog();
  ReceiverModelPtr held(model);
  {
    ReceiverModelLogger logger;
    logger.EnableUnknownDataLog(true);  // no model yet: there is nothing to hand a listener to
    EXPECT_EQ(logger.GetUnknownDataListener(), nullptr);
    logger.SetReceiverModel(held);
    logger.EnableUnknownDataLog(false);
    EXPECT_TRUE(model->calls.empty()) << "nothing to switch off";
    logger.EnableUnknownDataLog(true);
    IDropListener* first = logger.GetUnknownDataListener();
    logger.EnableUnknownDataLog(true);
    IDropListener* second = logger.GetUnknownDataListener();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(model->calls, (std::vector<IDropListener*>{first, nullptr, second}));
    logger.SetLogUnknownData(false);
    EXPECT_EQ(model->calls.back(), nullptr);
    EXPECT_EQ(logger.GetUnknownDataListener(), nullptr);

    logger.SetUseDebugPort(true);  // no writer yet: only the flag
    EXPECT_EQ(logger.GetWriter(), nullptr);
    logger.SetLogOutput(true);
    ASSERT_NE(logger.GetWriter(), nullptr);
    EXPECT_TRUE(logger.GetWriter()->GetEchoToTrace());
    logger.SetUseDebugPort(false);
    EXPECT_FALSE(logger.GetWriter()->GetEchoToTrace());
    logger.SetLogOutput(false);
  }
  EXPECT_EQ(model->calls.size(), 4u) << "a logger without a listener leaves the model alone at its end";
}

}  // namespace
}  // namespace WQRM
