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
  // As CreateCommand, for a text run again and again (one row at a time): the connection may keep
  // the statement and hand it out again, reset and with its bindings cleared, once the caller has
  // let it go. A kept statement still held elsewhere is never handed out twice; closing the
  // connection drops them all. The caller must not keep it beyond one use.
  virtual boost::shared_ptr<IDbCommand> CreateReusedCommand(const std::string& text) { return CreateCommand(text); }
  // Makes the text of a kept statement in this connection's own quoting; empty when there is none.
  typedef std::string (*StatementText)(IDbWrapper& connection, const void* key);
  // As CreateReusedCommand, for a statement the caller names by a key of its own (an address that
  // lives as long as the program) instead of its text, so a caller that runs it row after row
  // neither builds nor compares the text each time: the connection asks for the text only when it
  // keeps no statement of that key. Empty when the text is empty or does not prepare.
  virtual boost::shared_ptr<IDbCommand> CreateReusedCommandByKey(const void* key, StatementText text) {
    const std::string made = text(*this, key);
    return made.empty() ? boost::shared_ptr<IDbCommand>() : CreateReusedCommand(made);
  }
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
