#include "Utils/Buffers/SimpleReader.h"

#include <vector>

#include "Utils/Buffers/IBuffer.h"
#include "Utils/Streams/IDataSource.h"

namespace Util {

SimpleReader::SimpleReader(IDataSource* source, IBuffer* buffer) : source_(source), buffer_(buffer) {}

int SimpleReader::Read() {
  std::vector<unsigned char> chunk;
  if (source_->Read(chunk, kReadLimit) != 1) return kReadFailed;
  if (chunk.empty()) return kNoBytes;
  buffer_->Put(chunk, kReplace);
  return kChunkRead;
}

}  // namespace Util
