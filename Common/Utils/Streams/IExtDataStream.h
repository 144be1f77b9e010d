#pragma once
// A data stream whose two ends can be queried and replaced at run time.

#include "Utils/Streams/IDataStream.h"

namespace Util {

// The optional hook of SetWriter: run once with the writer lock held, before the new writer is
// stored (an owner uses it to flush or reset what belongs to the old writer).
class IWriterSwapHook {
 public:
  virtual ~IWriterSwapHook() = default;
  virtual void OnWriterSwap() = 0;
};

class IExtDataStream : public virtual IDataStream,
                       public virtual IDataSource,
                       public virtual IDataDestination {
 public:
  // The results of this object's own IDataSource::GetType and IDataDestination::GetType.
  virtual int GetSourceType() = 0;
  virtual int GetDestinationType() = 0;
  // Attach the object that serves reads / writes; null detaches. Neither is owned.
  virtual void SetReader(IDataSource* reader) = 0;
  virtual void SetWriter(IDataDestination* writer, IWriterSwapHook* hook = nullptr) = 0;
};

// IDataSource::GetType and IDataDestination::GetType share one signature, so a class that has both
// ends gives each its own answer through these two bridges (each is the one overrider of its end).
class SourceTypeBridge : public virtual IDataSource {
 public:
  int GetType() override { return GetSourceKind(); }

 protected:
  virtual int GetSourceKind() = 0;
};

class DestinationTypeBridge : public virtual IDataDestination {
 public:
  int GetType() override { return GetDestinationKind(); }

 protected:
  virtual int GetDestinationKind() = 0;
};

}  // namespace Util
