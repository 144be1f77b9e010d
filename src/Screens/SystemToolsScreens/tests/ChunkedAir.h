#pragma once
// A stand-in for the UHF modem's air side: the chunks handed in come out of reads in order; a
// read with nothing queued waits out its time. Any thread.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

#include "Utils/Streams/DataStreamType.h"
#include "Utils/Streams/IDataSource.h"

class ChunkedAir : public Util::IDataSource {
 public:
  void Push(std::vector<unsigned char> chunk) {
    std::lock_guard<std::mutex> hold(lock_);
    chunks_.push_back(std::move(chunk));
    ready_.notify_all();
  }
  int Read(std::vector<unsigned char>& out, int timeoutMs) override {
    std::unique_lock<std::mutex> hold(lock_);
    if (!ready_.wait_for(hold, std::chrono::milliseconds(timeoutMs), [this] { return !chunks_.empty(); })) return 0;
    out = std::move(chunks_.front());
    chunks_.pop_front();
    return 1;
  }
  int GetType() override { return Util::DataStreamType::Port; }

 private:
  std::mutex lock_;
  std::condition_variable ready_;
  std::deque<std::vector<unsigned char>> chunks_;
};
