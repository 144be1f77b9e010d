// The block download receiver against a scripted board: the exchange of control bytes, repeated,
// spoiled and final blocks, cancels and aborts, and the CRC against its published check value.
// Blocks are made by the board simulator's own encoder, which shares no code with the receiver.

#include "ReceiverConnection/BlockReceiver.h"
#include "ReceiverConnection/Crc16.h"

#include "BlockSender.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace WQRM {
namespace {

constexpr int kBlock = 4;

// A board that answers each control byte the receiver writes with the next scripted bytes, and
// a clock that moves by the time-out of every read that finds nothing.
class ScriptedBoard : public IBlockStream, public IMillisecondClock {
 public:
  std::int64_t Now() override { return now; }
  int Write(const char* bytes, int length, int) override {
    written.append(bytes, static_cast<std::size_t>(length));
    if (!script.empty()) {
      input += script.front();
      script.pop_front();
    }
    return length;
  }
  int Read(char* bytes, int length, int timeoutMs) override {
    if (timeoutMs == 0) drainLength = length;
    if (input.empty()) {
      now += timeoutMs > 0 ? timeoutMs : 0;
      return 0;
    }
    const int n = std::min<int>(length, static_cast<int>(input.size()));
    input.copy(bytes, static_cast<std::size_t>(n));
    input.erase(0, static_cast<std::size_t>(n));
    return n;
  }
  std::deque<std::string> script;
  std::string input;
  std::string written;
  std::int64_t now = 0;
  int drainLength = 0;  // what the last read without time-out asked for
};

struct Blocks {
  std::uint16_t crc = 0;  // of the last accepted block
  std::string Data(std::uint16_t number, const std::string& data, bool advance = true, bool spoil = false) {
    return Make(2, number, data, advance, spoil);
  }
  std::string Last(std::uint16_t length, const std::string& data) { return Make(4, length, data, true, false); }
  std::string Make(std::uint8_t type, std::uint16_t number, std::string data, bool advance, bool spoil) {
    data.resize(kBlock, '\0');
    std::uint16_t next = 0;
    const std::string block = GnssSim::BlockSender::EncodeBlock(type, number, data, crc, spoil, &next);
    if (advance) crc = next;
    return block;
  }
};

std::string ReadAll(BlockReceiver& receiver) {
  std::string out;
  char buffer[3];  // smaller than a block: data comes out across calls
  for (int n; (n = receiver.Read(buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
  return out;
}

TEST(Crc16Test, PublishedCheckValue) {
  EXPECT_EQ(Crc16(0, "123456789", 9), 0x31C3);
  EXPECT_EQ(Crc16(Crc16(0, "1234", 4), "56789", 5), 0x31C3);  // chained from a start value
}

TEST(BlockReceiverTest, BlocksArePacedByNakThenAckAndClosedWithAck) {
  ScriptedBoard board;
  Blocks blocks;
  board.script = {blocks.Data(0, "abcd"), blocks.Last(2, "ef")};
  BlockReceiver receiver(&board, &board, 10000, kBlock);
  EXPECT_EQ(ReadAll(receiver), "abcdef");
  EXPECT_EQ(receiver.GetState(), BlockReceiver::Delivered);
  EXPECT_TRUE(receiver.Close());
  EXPECT_EQ(board.written, std::string("\x15\x06\x06"));
}

TEST(BlockReceiverTest, ARepeatedBlockIsAcknowledgedAgainNotDeliveredTwice) {
  ScriptedBoard board;
  Blocks blocks;
  const std::string first = blocks.Data(0, "abcd");
  board.script = {first, first, blocks.Last(1, "e")};
  BlockReceiver receiver(&board, &board, 10000, kBlock);
  EXPECT_EQ(ReadAll(receiver), "abcde");
  EXPECT_EQ(receiver.GetRetryCount(), 1);
  receiver.Close();
  EXPECT_EQ(board.written, std::string("\x15\x06\x06\x06"));
}

TEST(BlockReceiverTest, ASpoiledBlockIsAskedForAgainWithNak) {
  ScriptedBoard board;
  Blocks blocks;
  const std::string spoiled = blocks.Data(0, "abcd", false, true);
  board.script = {spoiled, blocks.Data(0, "abcd"), blocks.Last(0, "")};
  BlockReceiver receiver(&board, &board, 10000, kBlock);
  EXPECT_EQ(ReadAll(receiver), "abcd");
  EXPECT_EQ(board.written.substr(0, 3), std::string("\x15\x15\x06"));
  // Stale bytes before a NAK are drained a full block buffer at a time, whatever the block size.
  EXPECT_EQ(board.drainLength, BlockReceiver::kMaxBlockSize);
}

TEST(BlockReceiverTest, NoGoodBlockWithinTheWindowCancels) {
  ScriptedBoard board;
  Blocks blocks;
  board.script = {blocks.Data(0, "abcd", false, true)};  // then silence
  BlockReceiver receiver(&board, &board, 1000, kBlock);
  char buffer[8];
  EXPECT_EQ(receiver.Read(buffer, sizeof buffer), 0);  // the call in which it failed
  EXPECT_EQ(receiver.Read(buffer, sizeof buffer), -1);
  EXPECT_EQ(receiver.GetState(), BlockReceiver::Closed);
  EXPECT_EQ(board.written.back(), '!');
  EXPECT_GE(board.now, 1000);
}

TEST(BlockReceiverTest, EndingsOfTheBoard) {
  struct Case {
    const char* name;
    std::string block;
    int error;
    int retries;
  };
  const std::vector<Case> cases = {
      {"cancel", "#", BlockReceiver::BoardCancelled, 0},
      {"abort", Blocks().Last(0xFFFF, ""), BlockReceiver::BoardAborted, 0},
  };
  for (const Case& c : cases) {
    ScriptedBoard board;
    board.script = {c.block};
    BlockReceiver receiver(&board, &board, 10000, kBlock);
    char buffer[8];
    EXPECT_EQ(receiver.Read(buffer, sizeof buffer), 0) << c.name;
    EXPECT_EQ(receiver.Read(buffer, sizeof buffer), -1) << c.name;
    EXPECT_EQ(receiver.GetLastError(), c.error) << c.name;
    EXPECT_EQ(receiver.GetRetryCount(), c.retries) << c.name;
    EXPECT_EQ(board.written, std::string("\x15!")) << c.name;
  }
}

TEST(BlockReceiverTest, AnEmptyLastBlockEndsWithWhatCameBefore) {
  ScriptedBoard board;
  Blocks blocks;
  board.script = {blocks.Data(0, "abcd"), blocks.Last(0, "")};
  BlockReceiver receiver(&board, &board, 10000, kBlock);
  char buffer[16];
  EXPECT_EQ(receiver.Read(buffer, sizeof buffer), 4);
  EXPECT_EQ(receiver.Read(buffer, sizeof buffer), -1);
}

TEST(BlockReceiverTest, AReceiverWithoutStreamIsClosed) {
  BlockReceiver receiver(nullptr, nullptr, 10000, kBlock);
  char buffer[4];
  EXPECT_EQ(receiver.Read(buffer, sizeof buffer), -1);
  EXPECT_TRUE(receiver.Close());
}

}  // namespace
}  // namespace WQRM
