#include "Utils/Buffers/BufferFactory.h"

#include <boost/make_shared.hpp>

#include "Utils/Buffers/Buffers.h"

namespace Util {

boost::shared_ptr<IBuffer> CreateSimpleBuffer() {
  return boost::make_shared<SimpleBuffer<BufferTypes::kVDATA>>();
}

boost::shared_ptr<IBuffer> CreateSynchBuffer() {
  return boost::make_shared<SynchBuffer<BufferTypes::kVDATA>>();
}

boost::shared_ptr<IBuffer> CreateSynchRingBuffer(int capacity) {
  return boost::make_shared<SynchBuffer<BufferTypes::kVDATACircular>>(capacity);
}

}  // namespace Util
