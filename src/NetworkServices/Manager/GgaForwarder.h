#pragma once
// Hands GGA sentences from the receiver's listener thread to a sender on a thread of its own, so
// a caster that stops reading never holds up the receiver. At most kQueueLimit sentences wait;
// a newer one pushes the oldest out (counted).

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace NetworkServices {

class GgaForwarder {
 public:
  static constexpr std::size_t kQueueLimit = 8;
  using Sender = std::function<void(const std::string&)>;

  explicit GgaForwarder(Sender sender);
  // Joins the thread; the sender must return by then (a stopped client's send does).
  ~GgaForwarder();
  GgaForwarder(const GgaForwarder&) = delete;
  GgaForwarder& operator=(const GgaForwarder&) = delete;

  // Never waits.
  void Post(std::string sentence);
  void Stop();
  std::uint64_t GetDroppedCount() const;

 private:
  void Run();

  Sender sender_;
  mutable std::mutex lock_;
  std::condition_variable wake_;
  std::deque<std::string> queue_;
  std::uint64_t dropped_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace NetworkServices
