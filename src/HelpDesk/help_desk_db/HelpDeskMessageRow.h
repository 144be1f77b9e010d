#pragma once
// The row class of table HelpDeskMessage: every statement on that table is built here. Every text
// value is written between single quotes after Database::EscapeSql, so a quote in a text from the
// service stays inside its literal.

#include "HelpDesk/help_desk_db/HelpDeskMessageTexts.h"
#include "SqliteWrapper/Database.h"
#include "SqliteWrapper/Query.h"

#include <cstdint>
#include <string>

namespace HelpDeskDB {

class HelpDeskMessage : public HelpDeskMessageTexts {
 public:
  // The column list in table order, as the statements of this class read it.
  static const wchar_t* const kColumns;

  explicit HelpDeskMessage(Database* db);
  // Loads the first row of the statement (see Select).
  HelpDeskMessage(Database* db, const std::wstring& sql);
  // Takes the current row of a query, ID at column offset and the nine texts after it.
  HelpDeskMessage(Database* db, Query& query, int offset);
  HelpDeskMessage(Database* db, long id);

  void Clear();
  // A text beginning with "select * " (any case) reads the column list of this class in place of
  // the asterisk; any other text runs as it is.
  void Select(const std::wstring& sql);
  void FillFromQuery(Query& query, int offset);

  // The connection's last row id after the statement, whether or not it stored the row (0 when
  // the connection never inserted); ID takes it. Insert() also marks the row as no longer new.
  std::int64_t Insert();
  std::int64_t Insert(Database* db);
  // True when the statement ran.
  bool Update(long id);
  bool Update() { return Update(ID); }
  std::int64_t Save();
  // Issues no statement for a row that is not stored.
  bool Erase();

  std::wstring ToXml() const;
  std::wstring ToXml(const std::wstring& name, const std::wstring& value) const;
  static int ColumnCount() { return 10; }


  std::int32_t ID = 0;
  Database* database;
  bool isNew = true;

 private:
  std::wstring XmlBody() const;
};

}  // namespace HelpDeskDB
