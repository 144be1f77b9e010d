#pragma once
// One prepared statement of a connection. Parameter indices are 1-based; bind operations return
// SQLite's result code (0 is success) and copy what they bind.

#include "Orm/Core/TDateTime.h"

#include <boost/shared_ptr.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace uorm {

class ICursor;
class ISelectResultStorage;

class IDbCommand {
 public:
  virtual ~IDbCommand() = default;
  virtual bool Prepare(const std::string& text) = 0;
  virtual const std::string& GetText() = 0;
  virtual int BindNull(int index) = 0;
  virtual int BindInt(int index, int value) = 0;
  virtual int BindInt64(int index, std::int64_t value) = 0;
  virtual int BindDouble(int index, double value) = 0;
  virtual int BindUuid(int index, const boost::uuids::uuid& value) = 0;
  virtual int BindBlob(int index, const std::vector<unsigned char>& value) = 0;
  virtual int BindText(int index, const std::string& value) = 0;
  virtual int BindDateTime(int index, const TDateTime& value) = 0;
  // A cursor over this statement; the caller keeps the command and the storage alive.
  virtual boost::shared_ptr<ICursor> CreateCursor(ISelectResultStorage* storage) = 0;
  virtual int FirstParameterIndex() = 0;
  // All rows into the storage, then Reset (bindings kept); true when the statement ended normally.
  virtual bool Select(ISelectResultStorage& storage) = 0;
  virtual bool ExecuteNonQuery() = 0;
  virtual std::int64_t LastInsertRowId() = 0;
  virtual int Reset() = 0;
  virtual int ClearBindings() = 0;
};

}  // namespace uorm
