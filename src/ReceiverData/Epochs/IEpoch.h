#pragma once
// The raw epoch: the receiver messages of one measurement epoch in arrival order. Its decoded
// record is built on the first GetRecord (or GetSolution) and kept; messages added afterwards are
// not decoded again.

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Epochs/IEpochRecord.h"
#include "ReceiverData/Epochs/IEpochSolution.h"
#include "ReceiverData/Messages/IGnssMessage.h"

namespace WQRM {

class IEpoch {
 public:
  virtual int AddRef() = 0;
  virtual int Release() = 0;
  virtual int GetMessageCount() = 0;
  // The message with a reference for the caller; null out of range.
  virtual void GetMessage(boost::intrusive_ptr<IGnssMessage>& out, int index) = 0;
  // Null only when no record could be had.
  virtual void GetRecord(boost::intrusive_ptr<IEpochRecord>& out) = 0;
  // The consumers' reading of the record (built on demand as GetRecord); null only when no record
  // could be had.
  virtual boost::intrusive_ptr<IEpochSolution> GetSolution() = 0;
  // The satellites of the record.
  virtual boost::intrusive_ptr<ISatelliteCollection> GetSatellites() = 0;

 protected:
  virtual ~IEpoch() = default;
};

inline void intrusive_ptr_add_ref(IEpoch* e) { e->AddRef(); }
inline void intrusive_ptr_release(IEpoch* e) { e->Release(); }

class IEpochListener {
 public:
  virtual void OnEpoch(const boost::intrusive_ptr<IEpoch>& epoch) = 0;

 protected:
  virtual ~IEpochListener() = default;
};

}  // namespace WQRM
