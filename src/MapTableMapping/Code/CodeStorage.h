#pragma once
// The feature codes of the device in "Code.db3" in the program's data folder. Storages are made
// on the stack per operation; all of them share one process-wide connection whose creation and
// statements are serialised by one lock, so they may be used from any thread.

#include "MapTableMapping/Code/CodeTable.h"
#include "Orm/Datasource/BaseDatasource.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace CodeDB {

// The folder of "Code.db3"; the data-access start-up sets it beside the one of "CodeAttr.db3",
// and until then it is the program's data folder. Changing it closes the shared connection.
void SetDataDirectory(const std::wstring& folder);
std::wstring GetDatabasePath();
// The shared connection, opened (and the file made with its script) on first use; empty when the
// file cannot be had, and the next call tries again.
boost::shared_ptr<uorm::IDbWrapper> OpenCodeDatabase();
// Makes the file at `path` with the table and its unique name index, under a temporary name
// first; an existing file is never replaced. A failure is not reported: the next open tries again.
void CreateCodeDatabase(const std::wstring& path);
void CloseCodeDatabase();
// The creation script, statement by statement.
const std::vector<std::wstring>& CodeDatabaseScript();

}  // namespace CodeDB

namespace _CodeNS_ {

typedef std::vector<boost::shared_ptr<Code>> Codes;

class CodeStorage : public uorm::common::BaseDatasource {
 public:
  boost::shared_ptr<uorm::IDbWrapper> GetSession() override;
  boost::shared_ptr<uorm::IDbWrapper> GetDb() { return GetSession(); }

  // Every code, in the order SQLite returns them.
  Codes SelectAll();
  // The codes whose name begins with the text, by name, then those that hold it further on, by
  // name; ASCII letters without case, and "%" and "_" in the text are wildcards.
  Codes SelectByName(const std::string& text);
  // -1 when the file cannot be read.
  std::int64_t Count();
  // False when the file refused the code (a name or identifier already stored) or could not be had.
  bool Insert(boost::shared_ptr<Code> code);
  // 1 when the statement ran (also when no stored code has the identifier: see ChangedRows), 0
  // when it did not or the file could not be had.
  int Update(boost::shared_ptr<Code> code);
  int Delete(boost::shared_ptr<Code> code);
};

}  // namespace _CodeNS_
