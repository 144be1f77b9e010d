#pragma once
// The process-wide pool of one pooled receiver type. Objects live for about one epoch; instead of
// going back to the heap, an object whose count drops to zero resets itself and returns here, and
// the next Acquire hands it out again (most recently released first). Memory comes from a boost
// object_pool (first block 32 objects, each further block twice the last) and is given back only
// when the process ends.
//
// A pooled type T is default constructible, starts with count 0, and on the drop of its count to
// zero resets its own content and calls RecyclingPool<T>::Instance().Release(this).

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <boost/pool/object_pool.hpp>

template <class T>
class RecyclingPool {
 public:
  static constexpr std::size_t kFirstBlockSize = 32;

  // Created on first use and destroyed by an exit handler. A use after that handler has run
  // creates a pool again, which then lives until the process ends.
  static RecyclingPool& Instance();

  // A released object as it was released, or a newly constructed one; null when no memory can be
  // had. An exception from T's constructor propagates with the pool unchanged.
  T* Acquire();

  // The caller has reset the object; the pool neither resets nor checks it.
  void Release(T* object);

  // Runs the destructor of every object ever handed out and starts an empty object pool; only
  // meant for the end of the process.
  void Purge();

  std::size_t GetRecycledCount() const;
  // Objects the object pool will allocate in its next block.
  std::size_t GetNextBlockSize() const;

  RecyclingPool(const RecyclingPool&) = delete;
  RecyclingPool& operator=(const RecyclingPool&) = delete;

 private:
  using ObjectPool = boost::object_pool<T>;

  RecyclingPool() : pool_(NewObjectPool()) {}
  ~RecyclingPool() { Purge(); }

  static std::unique_ptr<ObjectPool> NewObjectPool() {
    return std::make_unique<ObjectPool>(kFirstBlockSize, 0);
  }
  static void DestroyAtExit();

  mutable std::mutex lock_;
  std::unique_ptr<ObjectPool> pool_;
  std::vector<T*> recycled_;

  static inline std::mutex creationLock_;
  static inline std::atomic<RecyclingPool*> instance_{nullptr};
  static inline bool destroyed_ = false;
  static inline bool exitHandlerDone_ = false;
};

template <class T>
RecyclingPool<T>& RecyclingPool<T>::Instance() {
  RecyclingPool* pool = instance_.load(std::memory_order_acquire);
  if (pool) return *pool;
  std::lock_guard<std::mutex> guard(creationLock_);
  pool = instance_.load(std::memory_order_relaxed);
  if (pool) return *pool;
  if (destroyed_) {
    destroyed_ = false;
    exitHandlerDone_ = true;
  }
  pool = new RecyclingPool();
  instance_.store(pool, std::memory_order_release);
  if (!exitHandlerDone_) std::atexit(&RecyclingPool::DestroyAtExit);
  return *pool;
}

template <class T>
void RecyclingPool<T>::DestroyAtExit() {
  std::lock_guard<std::mutex> guard(creationLock_);
  delete instance_.exchange(nullptr);
  destroyed_ = true;
}

template <class T>
T* RecyclingPool<T>::Acquire() {
  std::lock_guard<std::mutex> guard(lock_);
  if (!recycled_.empty()) {
    T* object = recycled_.back();
    recycled_.pop_back();
    return object;
  }
  return pool_->construct();
}

template <class T>
void RecyclingPool<T>::Release(T* object) {
  std::lock_guard<std::mutex> guard(lock_);
  recycled_.push_back(object);
}

template <class T>
void RecyclingPool<T>::Purge() {
  std::unique_ptr<ObjectPool> old;
  std::lock_guard<std::mutex> guard(lock_);
  recycled_.clear();
  old = std::exchange(pool_, NewObjectPool());
  old.reset();
}

template <class T>
std::size_t RecyclingPool<T>::GetRecycledCount() const {
  std::lock_guard<std::mutex> guard(lock_);
  return recycled_.size();
}

template <class T>
std::size_t RecyclingPool<T>::GetNextBlockSize() const {
  std::lock_guard<std::mutex> guard(lock_);
  return pool_->get_next_size();
}
