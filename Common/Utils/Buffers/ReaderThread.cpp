#include "Utils/Buffers/ReaderThread.h"

#include <boost/make_shared.hpp>

#include "Utils/Buffers/BufferFactory.h"

namespace Util {

ReaderThread::ReaderThread(IDataSource* source, const std::string& name, IConsumer::IListener* listener)
    : AutoBuffer(CreateSimpleBuffer(), boost::make_shared<SimpleConsumer>(), "rt:" + name),
      reader_(new SimpleReader(source, Buffer())) {
  if (listener) AddListener(listener);
}

ReaderThread::~ReaderThread() { Stop(); }

int ReaderThread::Step() {
  const int read = reader_->Read();
  if (read == kChunkRead) {
    Consumer().Process();
    return 0;
  }
  return read == kNoBytes ? 1 : 2;
}

void ReaderThread::Run() {
  IStreamClient& client = *this;
  while (!IsStopRequested()) PauseAfter(client.Step());
}

}  // namespace Util
