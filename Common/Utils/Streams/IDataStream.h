#pragma once
// A named two-way stream: one readable and one writable end.

#include "Utils/Streams/IDataDestination.h"
#include "Utils/Streams/IDataSource.h"

#include <string>

namespace Util {

class IDataStream : public virtual IDataSource, public virtual IDataDestination {
 public:
  virtual std::string GetName() = 0;
  // Kept for the slot order; it has no effect.
  virtual int Reserved() { return 0; }
};

}  // namespace Util
