// Leaving the UHF screen with an external radio: the radio is back in data mode by the time the
// switch has ended, whatever waits on the long-task queue.

#include "Core/Media/Screenshots.h"
#include "Screens/RadioScreens/CKP4UHFScreen.h"
#include "Screens/RadioScreens/tests/RadioScreensFixture.h"
#include "Utils/Commands/ICommandHandler.h"

namespace {

// A long-task queue that keeps what it is given and never runs it.
class KeptLongTasks : public Util::ICommandHandler {
 public:
  bool Post(const boost::shared_ptr<Util::AbstractCommand>& command) override {
    kept.push_back(command);
    return true;
  }
  std::uint32_t GetPendingCount() override { return std::uint32_t(kept.size()); }
  bool IsIdle() override { return kept.empty(); }
  void WaitIdle() override {}
  std::vector<boost::shared_ptr<Util::AbstractCommand>> kept;
};

TEST_F(RadioScreensTest, LeavingWithAnExternalRadioWritesDataModeDuringTheSwitch) {
  KeptLongTasks longTasks;
  Core::SetLongTasksHandler(&longTasks);
  radio_->type = 4;
  ShowFresh(CKP4UHFScreen::kScreenId);
  Press("Frequency");
  EXPECT_EQ(CurrentId(), 326);
  EXPECT_EQ(radio_->Calls(), std::vector<std::string>{"DATAMODE"});
  EXPECT_TRUE(longTasks.kept.empty());
  Core::SetLongTasksHandler(nullptr);
}

}  // namespace
