#pragma once
// The reset of the update state: empties the repository of every stored part and hands the
// caller the installed applications read afresh. Not cancellable.

#include "SoftwareUpdate/Manager/WQKP4SoftwareManager.h"
#include "SoftwareUpdate/Service/IStrategy.h"

#include <functional>

namespace Modules {
namespace UpdateSoftware {
namespace Strategies {

using ResetFinishedCallback = std::function<void(const WQKP4::SoftwareManager::ApplicationList& applications)>;

class ResetStrategy : public virtual Util::StrategyPattern::IStrategy {
 public:
  // Raises StartResetEvent; the destructor raises FinishResetEvent.
  ResetStrategy(WQKP4SoftwareManager& software, ResetFinishedCallback finished);
  ~ResetStrategy() override;

  void Execute() override;

 private:
  WQKP4SoftwareManager& software_;
  ResetFinishedCallback finished_;
};

}  // namespace Strategies
}  // namespace UpdateSoftware
}  // namespace Modules
