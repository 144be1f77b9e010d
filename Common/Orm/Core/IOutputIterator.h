#pragma once
// Receiver of row objects: a result storage asks it for the object that the next row fills.

namespace Mapper {

template <class I>
class IOutputIterator {
 public:
  virtual ~IOutputIterator() = default;
  virtual void NewObject() = 0;
  virtual I* Current() = 0;
  virtual void Discard() = 0;
};

}  // namespace Mapper
