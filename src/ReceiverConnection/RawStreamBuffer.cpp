/*
 * Collects raw blocks; testing before appending lets one block overshoot kLimit.
 */
#include "ReceiverConnection/RawStreamBuffer.h"

namespace WQRM {

void RawStreamBuffer::OnData(const char* data, int length) {
  if (bytes_.Size() > kLimit) bytes_.Clear();
  bytes_.Append(data, length);
}

}  // namespace WQRM
