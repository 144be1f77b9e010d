#pragma once
// One request's work, run by a service client on its own thread.

namespace Util {
namespace StrategyPattern {

class IStrategy {
 public:
  virtual ~IStrategy() = default;
  virtual void Execute() = 0;
};

}  // namespace StrategyPattern
}  // namespace Util
