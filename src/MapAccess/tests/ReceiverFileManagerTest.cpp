/*
 * Checks that removing a receiver file hands its name to the supplied callback and returns the
 * callback's answer unchanged, that a manager built without a callback refuses, and that none of
 * this writes to the maps database log.
 */
#include "MapAccess/ReceiverFileManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utils/Logging/Log.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

TEST(ReceiverFileManagerTest, TheServiceDecidesAndNothingIsLogged) {
  TestSupport::LogCapture log(Util::LogMapsDatabase);
  std::vector<std::wstring> asked;
  MapsDbHelpers::ReceiverFileManager confirming([&](const std::wstring& name) {
    asked.push_back(name);
    return name == L"rover7";
  });
  EXPECT_TRUE(confirming.RemoveFile(L"rover7"));
  EXPECT_FALSE(confirming.RemoveFile(L"missing")) << "a file the receiver does not hold";
  EXPECT_EQ(asked, (std::vector<std::wstring>{L"rover7", L"missing"}));

  // Without a receiver to ask (the map tools) the removal fails like an unconnected one.
  MapsDbHelpers::ReceiverFileManager unconnected;
  EXPECT_FALSE(unconnected.RemoveFile(L"rover7"));
  // The capture has been open since before the first call, so this covers the refused removals
  // too.
  EXPECT_EQ(log.Text(), L"");
}

}  // namespace
