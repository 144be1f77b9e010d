#pragma once

namespace Mapper {
namespace DB {

// Root of every key class of a table declaration.
class IUniqueKey {
 public:
  virtual ~IUniqueKey() = default;
};

}  // namespace DB
}  // namespace Mapper
