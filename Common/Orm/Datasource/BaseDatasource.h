#pragma once
// What every storage or repository over the mapping library is: a source of connections.

#include "Orm/Sqlite/IDbWrapper.h"

#include <boost/shared_ptr.hpp>

namespace uorm {
namespace common {

class BaseDatasource {
 public:
  virtual ~BaseDatasource() = default;
  // A connection to run statements on; empty when none can be had.
  virtual boost::shared_ptr<IDbWrapper> GetSession() = 0;
};

}  // namespace common
}  // namespace uorm
