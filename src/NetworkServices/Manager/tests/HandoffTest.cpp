// The two hand-offs that keep a stalled peer from holding up the router or the receiver.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>

#include "NetworkServices/Manager/CorrectionsHandoff.h"
#include "NetworkServices/Manager/GgaForwarder.h"

namespace {

TEST(CorrectionsHandoffTest, WritesNeverWaitAndTheOldestBytesGoWhenNobodyReads) {
  NetworkServices::CorrectionsHandoff handoff("test", 1000);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 300; ++i) ASSERT_EQ(handoff.Write(std::vector<unsigned char>(10, static_cast<unsigned char>(i))), 1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(handoff.GetDroppedBytes(), 2000u);
  std::vector<unsigned char> out;
  ASSERT_EQ(handoff.Read(out, 0), 1);
  ASSERT_EQ(out.size(), 1000u);
  EXPECT_EQ(out.front(), 200);  // the newest thousand bytes, in order
  EXPECT_EQ(out.back(), static_cast<unsigned char>(299));
  EXPECT_EQ(handoff.Read(out, 10), 0);
  EXPECT_EQ(handoff.Write({}), 0);
}

TEST(GgaForwarderTest, PostNeverWaitsForAStalledSenderAndDropsTheOldest) {
  std::mutex lock;
  std::condition_variable released;
  bool release = false;
  std::vector<std::string> sent;
  NetworkServices::GgaForwarder forwarder([&](const std::string& sentence) {
    std::unique_lock<std::mutex> guard(lock);
    released.wait(guard, [&] { return release; });
    sent.push_back(sentence);
  });
  auto posting = std::async(std::launch::async, [&] {
    for (int i = 0; i < 20; ++i) forwarder.Post("$GGA" + std::to_string(i));
  });
  ASSERT_EQ(posting.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  // Eight wait (one more may be with the sender); the rest were pushed out.
  EXPECT_GE(forwarder.GetDroppedCount(), 11u);
  {
    std::lock_guard<std::mutex> guard(lock);
    release = true;
  }
  released.notify_all();
  forwarder.Stop();
  EXPECT_LE(sent.size(), 9u);
}

}  // namespace
