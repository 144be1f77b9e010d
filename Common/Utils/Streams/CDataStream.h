#pragma once
// A named stream that owns no transport: reads go to an attached reader and writes to an attached
// writer, each side under its own re-entrant lock, and both ends can be replaced at run time.
// Replacing an end waits for a call in progress on that side, so no call reaches an old end after
// SetReader / SetWriter returned. Whoever attaches an end keeps it alive while it is attached.

#include "Utils/Streams/IExtDataStream.h"

#include <mutex>
#include <string>

namespace Util {

class CDataStream : public IExtDataStream, public SourceTypeBridge, public DestinationTypeBridge {
 public:
  CDataStream(const std::string& name, IDataSource* reader, IDataDestination* writer);
  CDataStream(const CDataStream&) = delete;
  CDataStream& operator=(const CDataStream&) = delete;

  int Read(std::vector<unsigned char>& out, int timeoutMs) override;
  int Write(const std::vector<unsigned char>& data) override;
  std::string GetName() override;

  int GetSourceType() override;
  int GetDestinationType() override;
  void SetReader(IDataSource* reader) override;
  void SetWriter(IDataDestination* writer, IWriterSwapHook* hook = nullptr) override;

 protected:
  int GetSourceKind() override;
  int GetDestinationKind() override;

 private:
  std::recursive_mutex readerLock_;
  IDataSource* reader_;
  std::recursive_mutex writerLock_;
  IDataDestination* writer_;
  const std::string name_;
};

}  // namespace Util
