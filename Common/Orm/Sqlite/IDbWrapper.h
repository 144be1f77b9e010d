#pragma once
// One open database connection as the mapping library sees it. Texts are UTF-8.

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>

namespace uorm {

class IDbCommand;

class IDbWrapper {
 public:
  virtual ~IDbWrapper() = default;
  // Runs the first statement of the text; true when it ran to completion without rows.
  virtual bool ExecuteSql(const std::string& text) = 0;
  // A prepared statement, empty when the text does not prepare.
  virtual boost::shared_ptr<IDbCommand> CreateCommand(const std::string& text) = 0;
  virtual const std::string& GetLastError() = 0;
  virtual bool BeginTransaction() = 0;
  virtual bool RollbackTransaction() = 0;
  virtual bool CommitTransaction() = 0;
  virtual const char* GetDriverName() = 0;
  virtual int ReservedValue() = 0;
  // "[" name "]": the name enclosed as it stands (the mapping's names hold no "]").
  virtual std::string QuoteName(const std::string& name) = 0;
  // Rows changed by the last completed INSERT, UPDATE or DELETE; -1 when the connection cannot
  // tell. Lets a caller tell "nothing matched" from a write that changed rows.
  virtual std::int64_t ChangedRows() { return -1; }
};

}  // namespace uorm
