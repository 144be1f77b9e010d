#include "Utils/Buffers/BufferDataAdapters.h"

#include <boost/make_shared.hpp>

namespace Util {

boost::shared_ptr<IDataSource> CreateDataSource(IBuffer* buffer) {
  return boost::make_shared<DataSource<IBuffer>>(buffer);
}

boost::shared_ptr<IDataDestination> CreateDataDestination(IBuffer* buffer) {
  return boost::make_shared<DataDestination<IBuffer>>(buffer);
}

}  // namespace Util
