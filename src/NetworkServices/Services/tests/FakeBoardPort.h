#pragma once
// A board port for the server tests: what the test puts in is read by the router as the board's
// output; what the router writes is kept as the board's input.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "Utils/Streams/DataStreamType.h"
#include "Utils/Streams/IDataStream.h"

namespace TestSupport {

class FakeBoardPort : public Util::IDataStream {
 public:
  void Emit(const std::string& bytes) {
    std::lock_guard<std::mutex> guard(lock_);
    output_ += bytes;
    changed_.notify_all();
  }
  std::string Input() {
    std::lock_guard<std::mutex> guard(lock_);
    return input_;
  }
  // Waits until the board's input holds `count` bytes.
  std::string WaitForInput(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(3)) {
    std::unique_lock<std::mutex> guard(lock_);
    changed_.wait_for(guard, limit, [&] { return input_.size() >= count; });
    return input_;
  }

  int Read(std::vector<unsigned char>& out, int) override {
    std::unique_lock<std::mutex> guard(lock_);
    changed_.wait_for(guard, std::chrono::milliseconds(20), [this] { return !output_.empty(); });
    out.assign(output_.begin(), output_.end());
    output_.clear();
    return 1;
  }
  int Write(const std::vector<unsigned char>& data) override {
    std::lock_guard<std::mutex> guard(lock_);
    input_.append(data.begin(), data.end());
    changed_.notify_all();
    return 1;
  }
  int GetType() override { return Util::DataStreamType::Port; }
  std::string GetName() override { return "/dev/tcpcl/a"; }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  std::string output_;
  std::string input_;
};

}  // namespace TestSupport
