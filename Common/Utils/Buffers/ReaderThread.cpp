#include "Utils/Buffers/ReaderThread.h"

#include <boost/make_shared.hpp>

#include "Utils/Buffers/BufferFactory.h"

namespace Util {
namespace {

int ReadOnce(SimpleReader& reader, SimpleConsumer& consumer) {
  const int read = reader.Read();
  if (read == kChunkRead) {
    consumer.Process();
    return 0;
  }
  return read == kNoBytes ? 1 : 2;
}

}  // namespace

ReaderThread::ReaderThread(IDataSource* source, const std::string& name, IConsumer::IListener* listener)
    : AutoBuffer(CreateSimpleBuffer(), boost::make_shared<SimpleConsumer>(), "rt:" + name),
      reader_(std::make_shared<SimpleReader>(source, Buffer())) {
  if (listener) AddListener(listener);
  std::shared_ptr<SimpleReader> reader = reader_;
  boost::shared_ptr<SimpleConsumer> consumer = SharedConsumer();
  SetStep([reader, consumer] { return ReadOnce(*reader, *consumer); });
}

ReaderThread::~ReaderThread() { Stop(); }

int ReaderThread::Step() { return ReadOnce(*reader_, Consumer()); }

}  // namespace Util
