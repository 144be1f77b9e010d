#include "Utils/Pool/WorkerPool.h"

namespace Util {
namespace Pool {

worker_pool::worker_pool(unsigned initialWorkers) : core_(pool_core::create()) {
  std::shared_ptr<pool_core> core = core_;
  shutdownController_.reset(static_cast<void*>(nullptr),
                            [core](void*) { wait_for_all_tasks::shutdown(core); });
  core_->size_policy().init(initialWorkers);
}

}  // namespace Pool
}  // namespace Util
