/*
 * Maps one row of the HelpDeskMessage table to an object and back by building SQL text. Reading
 * goes through Select or an open query into FillFromQuery, which relies on the column order of
 * kColumns. Writing goes through Insert, Update or Erase, and Save chooses between the first two
 * by isNew. Text values are escaped and quoted before they enter a statement. The object uses the
 * Database pointer it was given but does not own it, so the database must outlive it.
 */
#include "HelpDesk/help_desk_db/HelpDeskMessageRow.h"

#include <cwctype>

namespace HelpDeskDB {

const wchar_t* const HelpDeskMessage::kColumns =
    L"ID,ConversationID,MessageID,CreateTs,Type,Text,IsRead,UserID,UserFirstName,UserLastName";

namespace {

const wchar_t kSelectAll[] = L"select * ";
// The array has 10 elements with its terminator, so the length is 9 and includes the space after
// the star.
const std::size_t kSelectAllLength = sizeof kSelectAll / sizeof kSelectAll[0] - 1;

bool StartsWithSelectAll(const std::wstring& sql) {
  if (sql.size() < kSelectAllLength) return false;
  for (std::size_t i = 0; i < kSelectAllLength; ++i) {
    // Only the statement's letters are lowered, so kSelectAll itself must stay in lower case.
    // "SELECT * from" matches, while two spaces before the star do not.
    if (static_cast<wchar_t>(std::towlower(sql[i])) != kSelectAll[i]) return false;
  }
  return true;
}

// A text value as an SQL literal.
std::wstring Quoted(const std::wstring& value) { return L"'" + Database::EscapeSql(value) + L"'"; }

std::wstring QuotedId(long id) { return L"'" + std::to_wstring(id) + L"'"; }

// A column without text, such as a NULL, becomes an empty string, because building a wstring from
// a null pointer is undefined.
std::wstring TextAt(Query& query, int column) {
  const wchar_t* text = query.GetColumnText(column);
  return text == nullptr ? std::wstring() : std::wstring(text);
}

}  // namespace

HelpDeskMessage::HelpDeskMessage(Database* db) : database(db) {}

HelpDeskMessage::HelpDeskMessage(Database* db, const std::wstring& sql) : database(db) { Select(sql); }

HelpDeskMessage::HelpDeskMessage(Database* db, Query& query, int offset) : database(db), isNew(false) {
  FillFromQuery(query, offset);
}

HelpDeskMessage::HelpDeskMessage(Database* db, long id) : database(db) {
  Select(L"select * from HelpDeskMessage where ID=" + QuotedId(id));
}

// Resets the row's values only; database and isNew keep their state.
void HelpDeskMessage::Clear() {
  ID = 0;
  for (std::wstring* text : {&ConversationID, &MessageID, &CreateTs, &Type, &Text, &IsRead, &UserID, &UserFirstName,
                             &UserLastName}) {
    text->clear();
  }
}

// offset is the position of the ID column in the result, and the nine texts must follow it
// directly. With offset 0 the ID is column 0 and ConversationID column 1.
void HelpDeskMessage::FillFromQuery(Query& query, int offset) {
  Clear();
  ID = static_cast<std::int32_t>(query.GetColumnInt64(offset));
  int column = offset + 1;
  // This order must be that of kColumns. A field moved in one place only would put texts into the
  // wrong members without an error.
  for (std::wstring* text : {&ConversationID, &MessageID, &CreateTs, &Type, &Text, &IsRead, &UserID, &UserFirstName,
                             &UserLastName}) {
    *text = TextAt(query, column++);
  }
}

void HelpDeskMessage::Select(const std::wstring& sql) {
  Clear();
  if (database == nullptr) return;
  std::wstring statement = sql;
  if (StartsWithSelectAll(statement)) {
    // The star is replaced by the named columns, so the order no longer depends on how the table
    // was created. "select * from HelpDeskMessage" becomes "select ID,ConversationID,... from
    // HelpDeskMessage". Other statements run as they are and must name the columns in that order
    // themselves.
    statement.replace(0, kSelectAllLength, std::wstring(L"select ") + kColumns + L" ");
  }
  Query query(*database);
  if (query.get_result(statement) != nullptr && query.NextRow()) {
    FillFromQuery(query, 0);
    isNew = false;
  } else {
    // Without a row the object is left with ID 0 and empty texts, which is how callers recognise
    // that nothing was found. isNew is not touched.
    Clear();
  }
  query.ReleaseResult();
}

std::int64_t HelpDeskMessage::Insert(Database* db) {
  ID = 0;
  if (db == nullptr) return 0;
  Query query(*db);
  std::wstring sql =
      L"insert into HelpDeskMessage(ConversationID,MessageID,CreateTs,Type,Text,IsRead,UserID,UserFirstName,"
      L"UserLastName) values(" +
      Quoted(ConversationID);
  // Must follow the column list of the statement above. ConversationID is already in place, so
  // each value here can start with its comma.
  for (const std::wstring* text : {&MessageID, &CreateTs, &Type, &Text, &IsRead, &UserID, &UserFirstName, &UserLastName}) {
    sql += L", " + Quoted(*text);
  }
  query.execute(sql + L")");
  // The statement's own outcome is not looked at: the connection's last row id is the answer,
  // 0 on a connection that has inserted nothing.
  const std::int64_t rowId = query.GetLastInsertRowId();
  ID = static_cast<std::int32_t>(rowId);
  return rowId;
}

std::int64_t HelpDeskMessage::Insert() {
  const std::int64_t rowId = Insert(database);
  isNew = false;
  return rowId;
}

// The row is chosen by the parameter and not by the member ID, and all nine texts are written,
// changed or not. An id that matches no row changes nothing.
bool HelpDeskMessage::Update(long id) {
  if (database == nullptr) return false;
  Query query(*database);
  return query.execute(L"update HelpDeskMessage set ConversationID=" + Quoted(ConversationID) +
                       L", MessageID=" + Quoted(MessageID) + L", CreateTs=" + Quoted(CreateTs) +
                       L", Type=" + Quoted(Type) + L", Text=" + Quoted(Text) + L", IsRead=" + Quoted(IsRead) +
                       L", UserID=" + Quoted(UserID) + L", UserFirstName=" + Quoted(UserFirstName) +
                       L", UserLastName=" + Quoted(UserLastName) + L" where ID=" + QuotedId(id));
}

std::int64_t HelpDeskMessage::Save() {
  // An insert returns the row id and an update returns 0 whether it worked or not. Callers that
  // need the outcome of an update must call Update directly.
  if (isNew) return Insert();
  Update(ID);
  return 0;
}

bool HelpDeskMessage::Erase() {
  // A record that did not come from the table and was not inserted has no row to delete, so it is
  // turned away before any SQL runs.
  if (isNew || database == nullptr) return false;
  Query query(*database);
  return query.execute(L"delete from HelpDeskMessage where ID=" + QuotedId(ID));
}

// Writes the closing tag of the root element but not the opening one. Both ToXml forms put their
// own opening tag in front, with or without an attribute.
std::wstring HelpDeskMessage::XmlBody() const {
  std::wstring xml = L"<ID>" + std::to_wstring(ID) + L"</ID>";
  const std::pair<const wchar_t*, const std::wstring*> fields[] = {
      {L"ConversationID", &ConversationID}, {L"MessageID", &MessageID}, {L"CreateTs", &CreateTs},
      {L"Type", &Type},                     {L"Text", &Text},           {L"IsRead", &IsRead},
      {L"UserID", &UserID},                 {L"UserFirstName", &UserFirstName}, {L"UserLastName", &UserLastName}};
  for (const auto& field : fields) {
    // The element names are fixed and need no escaping; the stored texts may hold characters such
    // as < or & and go through EscapeXml.
    xml += std::wstring(L"<") + field.first + L">" + Database::EscapeXml(*field.second) + L"</" + field.first + L">";
  }
  return xml + L"</HelpDeskMessage>";
}

std::wstring HelpDeskMessage::ToXml() const { return L"<HelpDeskMessage>" + XmlBody(); }

std::wstring HelpDeskMessage::ToXml(const std::wstring& name, const std::wstring& value) const {
  // The attribute goes in as the caller wrote it; only the element texts are escaped.
  return L"<HelpDeskMessage " + name + L"=\"" + value + L"\">" + XmlBody();
}

}  // namespace HelpDeskDB
