#include <gtest/gtest.h>

#include "Power/SystemSuspend.h"

namespace {

class Recording : public Platform::Power::ISystemSuspend {
 public:
  bool Suspend(std::string*) override {
    ++calls;
    return true;
  }
  int calls = 0;
};

TEST(SystemSuspendTest, AnInstalledSuspenderServesUntilRemoved) {
  Recording recording;
  Platform::Power::SetSystemSuspend(&recording);
  EXPECT_TRUE(Platform::Power::GetSystemSuspend().Suspend(nullptr));
  EXPECT_EQ(recording.calls, 1);
  Platform::Power::SetSystemSuspend(nullptr);
  EXPECT_NE(&Platform::Power::GetSystemSuspend(), &recording);
}

}  // namespace
