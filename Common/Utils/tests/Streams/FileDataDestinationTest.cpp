#include "Utils/Streams/FileDataDestination.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utils/FileSystem/StreamIO.h"
#include "../Support/TestFolders.h"

namespace {

TEST(FileDataDestinationTest, WritesBlocksAndTakesAnEmptyBlockAsDoneWithoutWriting) {
  TestSupport::TemporaryFolder folder;
  const std::string path = folder.File("out.bin");
  {
    Util::FileSystem::StreamIO file(path, "wb");
    Util::DataDestination<Util::FileSystem::StreamIO> destination(&file);
    EXPECT_EQ(Util::DataStreamType::File, destination.GetType());
    EXPECT_EQ(1, destination.Write({}));
    EXPECT_EQ(1, destination.Write({'a', 'b'}));
    EXPECT_EQ(1, destination.Write({}));
    EXPECT_EQ(1, destination.Write({'c'}));
  }
  EXPECT_EQ("abc", TestSupport::ReadFile(path));
}

}  // namespace
