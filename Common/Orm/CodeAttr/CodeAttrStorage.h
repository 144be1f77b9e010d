#pragma once
// The values that users entered for the attributes of feature codes, kept in "CodeAttr.db3" in
// the program's data directory. Storages are made on the stack per operation; all of them share
// one process-wide connection, guarded by a lock, so they may be used from any thread.
// Texts are UTF-8.

#include "Orm/CodeAttr/CodeAttrTable.h"
#include "Orm/Datasource/BaseDatasource.h"

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace _CodeAttrNS_ {

// The folder of "CodeAttr.db3". The start-up sets it to the program's data directory; until it is
// set no connection can be had. Changing it closes the shared connection.
void SetDataDirectory(const std::wstring& folder);
std::wstring GetDatabasePath();

// The shared connection, opened (and the file created with its schema) on first use; empty when
// the file cannot be opened, and the next call tries again.
boost::shared_ptr<uorm::IDbWrapper> OpenCodeAttrDatabase();
// Creates the file with the table and its unique index; failures are not reported.
void CreateCodeAttrDatabase(const std::wstring& path);
// Closes the shared connection (the next use opens it again).
void CloseCodeAttrDatabase();

class CodeAttrStorage : public uorm::common::BaseDatasource {
 public:
  boost::shared_ptr<uorm::IDbWrapper> GetSession() override;

  // The values of the code's attribute, in ascending byte order.
  std::vector<std::wstring> GetAttributeValues(const std::string& code, const std::string& attribute);
  // Adds the value unless the attribute already holds it (ASCII letters compared without case). A
  // write that fails is not reported.
  void AddAttributeValue(const std::string& code, const std::string& attribute, const std::string& value);
  // Removes that value (ASCII letters compared without case); an empty value removes every value of
  // the code's attribute. A write that fails is not reported.
  void DeleteAttributeValues(const std::string& code, const std::string& attribute, const std::string& value);
  // The rows of the code's attribute that hold the value, or all its rows for an empty value; ASCII
  // letters compare without case. "%" and "_" in the texts match only themselves: a value typed by
  // the user is never taken for a pattern.
  std::vector<boost::shared_ptr<CodeAttr>> FindAttributes(const std::string& code,
                                                          const std::string& attribute,
                                                          const std::string& value);
};

}  // namespace _CodeAttrNS_
