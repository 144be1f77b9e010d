/*
 * Checks a file stream from opening to closing, including what its calls return when no file is
 * open. Written data must reach the disk while the stream is still open, and a listener owned by
 * the stream hears of it. A derived stream shows that the public write calls pass through one
 * overridable method.
 */
#include "Utils/FileSystem/StreamIO.h"
#include "Utils/Text/TextConversion.h"

#include "../Paths/TempRoots.h"

#include <gtest/gtest.h>

namespace {

using Util::FileSystem::IStreamWriteListener;
using Util::FileSystem::StreamIO;

// Counts through references, because the stream destroys the listener and the test reads the
// counters after that.
class CountingListener : public IStreamWriteListener {
 public:
  CountingListener(int& calls, int& destroyed) : calls_(calls), destroyed_(destroyed) {}
  ~CountingListener() override { ++destroyed_; }
  void OnWrite(StreamIO& stream) override {
    ++calls_;
    EXPECT_TRUE(stream.IsOpen());
  }

 private:
  int& calls_;
  int& destroyed_;
};

class StreamIOTest : public TestSupport::TempRootsTest {};

TEST_F(StreamIOTest, FailedOpenKeepsTheNewPath) {
  StreamIO stream;
  // Open returns 0 for success. After a failure the stream is closed but keeps the path, and its
  // calls return zero or null.
  EXPECT_NE(stream.Open(Path("no/such/dir/f.bin"), L"rb"), 0);
  EXPECT_FALSE(stream.IsOpen());
  EXPECT_EQ(stream.GetPath(), Path("no/such/dir/f.bin"));
  char buffer[8];
  EXPECT_EQ(stream.Read(buffer, 1, sizeof buffer), 0u);
  EXPECT_EQ(stream.ReadLine(buffer, sizeof buffer), nullptr);
  EXPECT_EQ(stream.WriteText("x"), 0u);
  EXPECT_TRUE(stream.IsEof());
  EXPECT_FALSE(stream.IsGood());
}

TEST_F(StreamIOTest, WritesAreFlushedAndReportedToTheListener) {
  int calls = 0;
  int destroyed = 0;
  {
    StreamIO stream(Path("rec.txt"), L"wb");
    ASSERT_TRUE(stream.IsOpen());
    stream.SetWriteListener(new CountingListener(calls, destroyed));
    // Setting a second listener destroys the first at once.
    stream.SetWriteListener(new CountingListener(calls, destroyed));
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(stream.WriteText("line"), 4u);
    EXPECT_EQ(stream.WriteLine(), 1u);
    EXPECT_EQ(stream.Write("", 1, 0), 0u);
    EXPECT_EQ(stream.WriteText(""), 0u);
    // The two empty writes are not reported.
    EXPECT_EQ(calls, 2);
    // Flushed: the file holds the data while the stream is still open.
    EXPECT_EQ(Read("rec.txt"), "line\n");
    EXPECT_EQ(stream.Tell(), 5);

    // Reopening keeps the path, and append mode keeps the five bytes already there.
    EXPECT_EQ(stream.Reopen(L"a+b"), 0);
    EXPECT_EQ(stream.GetPath(), Path("rec.txt"));
    EXPECT_EQ(stream.WriteText("more\n"), 5u);
    stream.Close();
    EXPECT_TRUE(stream.GetPath().empty());
  }
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(Read("rec.txt"), "line\nmore\n");

  StreamIO reader(Util::WideToUtf8(Path("rec.txt")), std::string("rb"));
  char line[4];
  // Four bytes hold three characters and the terminator, so "line\n" arrives as "lin" and "e\n".
  ASSERT_NE(reader.ReadLine(line, sizeof line), nullptr);
  EXPECT_STREQ(line, "lin");
  ASSERT_NE(reader.ReadLine(line, sizeof line), nullptr);
  EXPECT_STREQ(line, "e\n");
  EXPECT_TRUE(reader.IsGood());
}

class DoubleFlushStream : public StreamIO {
 public:
  using StreamIO::StreamIO;
  int writes = 0;

 protected:
  std::size_t DoWrite(const void* data, std::size_t size, std::size_t count) override {
    ++writes;
    const std::size_t written = StreamIO::DoWrite(data, size, count);
    Flush();
    return written;
  }
};

TEST_F(StreamIOTest, PublicWritesGoThroughTheOverride) {
  DoubleFlushStream stream(Path("d.txt"), L"wb");
  stream.WriteText("a");
  stream.Write("bc", 1, 2);
  // One override call for each public write, whether text or raw bytes.
  EXPECT_EQ(stream.writes, 2);
  EXPECT_EQ(Read("d.txt"), "abc");
}

}  // namespace
