#include <gtest/gtest.h>

#include "Power/SystemSuspend.h"

namespace {

class Recording : public Host::Power::ISystemSuspend {
 public:
  bool Suspend(std::string*) override {
    ++calls;
    return true;
  }
  int calls = 0;
};

TEST(SystemSuspendTest, AnInstalledSuspenderServesUntilRemoved) {
  Recording recording;
  Host::Power::SetSystemSuspend(&recording);
  EXPECT_TRUE(Host::Power::GetSystemSuspend().Suspend(nullptr));
  EXPECT_EQ(recording.calls, 1);
  Host::Power::SetSystemSuspend(nullptr);
  EXPECT_NE(&Host::Power::GetSystemSuspend(), &recording);
}

}  // namespace
