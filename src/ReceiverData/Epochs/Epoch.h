#pragma once
// The pooled raw epoch. The epoch assembler takes one from the pool, binds it to its receiver's
// source, appends the epoch's messages and hands it to the epoch listeners; the last Release
// empties it and returns it to the pool.

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "ReceiverData/Epochs/EpochRecord.h"
#include "ReceiverData/Epochs/IEpoch.h"
#include "ReceiverData/Epochs/MessageSet.h"
#include "ReceiverData/Messages/RecyclingPool.h"

namespace WQRM {

class EpochSource;

class Epoch : public IEpoch {
 public:
  Epoch();
  virtual ~Epoch();
  Epoch(const Epoch&) = delete;
  Epoch& operator=(const Epoch&) = delete;

  // A raw epoch from the pool with one reference for the caller; null when there is no memory.
  static boost::intrusive_ptr<Epoch> Acquire();

  int AddRef() override { return ++references_; }
  int Release() override;
  int GetMessageCount() override;
  void GetMessage(boost::intrusive_ptr<IGnssMessage>& out, int index) override;
  void GetRecord(boost::intrusive_ptr<IEpochRecord>& out) override;
  boost::intrusive_ptr<IEpochSolution> GetSolution() override;
  boost::intrusive_ptr<ISatelliteCollection> GetSatellites() override;

  void AddMessage(boost::intrusive_ptr<IGnssMessage> message);
  // The receiver the epoch came from (not owned); the name the receiver services use is Bind.
  void SetSource(EpochSource* source);
  void Bind(EpochSource* source) { SetSource(source); }
  void Clear();
  int GetReferenceCount() const { return references_.load(); }

  // Used by the record builder while it holds the lock.
  MessageSet& GetMessageSet() { return *messageSet_; }
  std::vector<char>& GetByteBuffer() { return byteBuffer_; }
  EpochSource* GetSource() const { return source_; }

 private:
  // The held record, built first when there is none; null without memory. Under the lock.
  EpochRecord* HeldRecord();

  std::recursive_mutex lock_;
  std::vector<boost::intrusive_ptr<IGnssMessage>> messages_;
  EpochRecordPtr record_;
  std::unique_ptr<MessageSet> messageSet_;
  // Dropped when the epoch is recycled, so a reused epoch never reads another receiver's state.
  EpochSource* source_ = nullptr;
  std::vector<char> byteBuffer_;
  std::atomic<int> references_{0};
};

using EpochPool = RecyclingPool<Epoch>;

}  // namespace WQRM
