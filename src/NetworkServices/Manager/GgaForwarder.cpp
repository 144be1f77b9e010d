/*
 * Queues sentences under a lock and sends them one at a time, oldest first, from a worker thread.
 * Stop discards what still waits and joins the worker, and later posts are ignored.
 */
#include "NetworkServices/Manager/GgaForwarder.h"

namespace NetworkServices {

// The thread is the last member declared, so the lock, queue and flags exist before Run uses them.
GgaForwarder::GgaForwarder(Sender sender) : sender_(std::move(sender)), thread_([this] { Run(); }) {}

GgaForwarder::~GgaForwarder() { Stop(); }

void GgaForwarder::Post(std::string sentence) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (stopping_) return;
    // With eight sentences waiting, a ninth drops the oldest and the queue stays at eight.
    if (queue_.size() >= kQueueLimit) {
      queue_.pop_front();
      ++dropped_;
    }
    queue_.push_back(std::move(sentence));
  }
  wake_.notify_one();
}

void GgaForwarder::Stop() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

std::uint64_t GgaForwarder::GetDroppedCount() const {
  std::lock_guard<std::mutex> guard(lock_);
  return dropped_;
}

void GgaForwarder::Run() {
  std::unique_lock<std::mutex> guard(lock_);
  for (;;) {
    wake_.wait(guard, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    const std::string sentence = std::move(queue_.front());
    queue_.pop_front();
    // The sender runs without the lock, so a slow send does not hold up Post.
    guard.unlock();
    sender_(sentence);
    guard.lock();
  }
}

}  // namespace NetworkServices
