#include "Utils/Streams/FileDataDestination.h"

#include <gtest/gtest.h>

#include <type_traits>

#include <boost/make_shared.hpp>

#include <string>
#include <vector>

#include "Utils/FileSystem/StreamIO.h"
#include "Utils/Ports/PortDataAdapters.h"
#include "../Support/TestFolders.h"

namespace {

TEST(FileDataDestinationTest, WritesBlocksAndTakesAnEmptyBlockAsDoneWithoutWriting) {
  TestSupport::TemporaryFolder folder;
  const std::string path = folder.File("out.bin");
  {
    // The adapter shares the stream: the file stays open after its maker lets go of it.
    auto file = boost::make_shared<Util::FileSystem::StreamIO>(path, "wb");
    Util::DataDestination<Util::FileSystem::StreamIO> destination(file);
    file.reset();
    EXPECT_EQ(Util::DataStreamType::File, destination.GetType());
    EXPECT_EQ(1, destination.Write({}));
    EXPECT_EQ(1, destination.Write({'a', 'b'}));
    EXPECT_EQ(1, destination.Write({}));
    EXPECT_EQ(1, destination.Write({'c'}));
  }
  EXPECT_EQ("abc", TestSupport::ReadFile(path));
}

// An adapter holds its end by reference; a copy would share it behind its owner's back.
static_assert(!std::is_copy_constructible_v<Util::DataDestination<Util::FileSystem::StreamIO>>);
static_assert(!std::is_copy_constructible_v<Util::DataSource<BasicPort>>);
static_assert(!std::is_copy_constructible_v<Util::DataDestination<BasicPort>>);

}  // namespace
