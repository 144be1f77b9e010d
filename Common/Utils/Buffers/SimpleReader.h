#pragma once
// Reads the source with the limit 100 and puts a non-empty chunk into the buffer (replacing).

#include "Utils/Buffers/IReader.h"

namespace Util {

class IBuffer;
class IDataSource;

class SimpleReader : public IReader {
 public:
  static constexpr int kReadLimit = 100;

  // Neither is owned.
  SimpleReader(IDataSource* source, IBuffer* buffer);
  int Read() override;

 private:
  IDataSource* const source_;
  IBuffer* const buffer_;
};

}  // namespace Util
