#pragma once
// A prepared SQLite statement of a DbWrapper, over the program's statement class: what it adds is
// the ORM's command interface (binding of its value types, selecting into a result storage). The
// connection must outlive its commands.

#include "Orm/Sqlite/IDbCommand.h"
#include "SqliteWrapper/SqliteStatement.h"

#include <boost/noncopyable.hpp>

namespace uorm {
namespace sqlite {

class DbWrapper;

class DbCommand : public virtual IDbCommand, private boost::noncopyable {
 public:
  explicit DbCommand(DbWrapper* connection) : connection(connection) {}
  ~DbCommand() override;

  bool Prepare(const std::string& text) override;
  const std::string& GetText() override { return text; }
  int BindNull(int index) override;
  int BindInt(int index, int value) override;
  int BindInt64(int index, std::int64_t value) override;
  int BindDouble(int index, double value) override;
  int BindUuid(int index, const boost::uuids::uuid& value) override;
  int BindBlob(int index, const std::vector<unsigned char>& value) override;
  int BindText(int index, const std::string& value) override;
  int BindDateTime(int index, const TDateTime& value) override;
  boost::shared_ptr<ICursor> CreateCursor(ISelectResultStorage* storage) override;
  int FirstParameterIndex() override { return 1; }
  bool Select(ISelectResultStorage& storage) override;
  bool ExecuteNonQuery() override;
  std::int64_t LastInsertRowId() override;
  int Reset() override;
  int ClearBindings() override;

  const SqliteStatement& Statement() const { return statement; }
  SqliteStatement& Statement() { return statement; }

 private:
  DbWrapper* connection;
  std::string text;
  SqliteStatement statement;
};

}  // namespace sqlite
}  // namespace uorm
