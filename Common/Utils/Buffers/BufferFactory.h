#pragma once
// Makers of the byte buffers the system uses, each shared through one allocation.

#include <boost/shared_ptr.hpp>

#include "Utils/Buffers/IBuffer.h"

namespace Util {

// Unlocked growable buffer: one thread only.
boost::shared_ptr<IBuffer> CreateSimpleBuffer();
// Locked growable buffer.
boost::shared_ptr<IBuffer> CreateSynchBuffer();
// Locked ring of the given capacity.
boost::shared_ptr<IBuffer> CreateSynchRingBuffer(int capacity);

}  // namespace Util
