#include "Utils/Streams/CDataStream.h"

#include "Utils/Streams/DataStreamType.h"

namespace Util {

CDataStream::CDataStream(const std::string& name, IDataSource* reader, IDataDestination* writer)
    : reader_(reader), writer_(writer), name_(name) {}

int CDataStream::Read(std::vector<unsigned char>& out, int timeoutMs) {
  std::lock_guard<std::recursive_mutex> hold(readerLock_);
  if (!reader_) return 0;
  return reader_->Read(out, timeoutMs);
}

int CDataStream::Write(const std::vector<unsigned char>& data) {
  std::lock_guard<std::recursive_mutex> hold(writerLock_);
  if (data.empty() || !writer_) return 0;
  return writer_->Write(data);
}

std::string CDataStream::GetName() { return name_; }

int CDataStream::GetSourceKind() {
  std::lock_guard<std::recursive_mutex> hold(readerLock_);
  return reader_ ? reader_->GetType() : DataStreamType::None;
}

int CDataStream::GetDestinationKind() {
  std::lock_guard<std::recursive_mutex> hold(writerLock_);
  return writer_ ? writer_->GetType() : DataStreamType::None;
}

int CDataStream::GetSourceType() { return static_cast<IDataSource*>(this)->GetType(); }
int CDataStream::GetDestinationType() { return static_cast<IDataDestination*>(this)->GetType(); }

void CDataStream::SetReader(IDataSource* reader) {
  std::lock_guard<std::recursive_mutex> hold(readerLock_);
  reader_ = reader;
}

void CDataStream::SetWriter(IDataDestination* writer, IWriterSwapHook* hook) {
  std::lock_guard<std::recursive_mutex> hold(writerLock_);
  if (hook) hook->OnWriterSwap();
  writer_ = writer;
}

}  // namespace Util
