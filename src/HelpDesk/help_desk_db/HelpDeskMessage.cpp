/*
 * Stores, loads, counts and deletes help-desk messages by moving their texts between this record
 * and the row class HelpDeskDB::HelpDeskMessage. Store decides between insert and update by
 * looking the message id up first. Lists, counts and even the delete statements go through
 * LoadList, which runs one statement and makes a record of each row it yields. The methods check
 * for a connection or a database first and return their fixed result without one.
 */
#include "HelpDesk/help_desk_db/HelpDeskMessage.h"

#include "SqliteWrapper/Query.h"
#include "Utils/Text/TextConversion.h"

namespace WQDomHelpDesk {

namespace {

// kColumns is a pointer to a literal and is set before any start-up code runs, so this string can
// be built from another source file's constant whatever the order of initialization.
const std::wstring kSelectAll = std::wstring(L"select ") + HelpDeskDB::HelpDeskMessage::kColumns + L" from HelpDeskMessage";
// A message counts as unread when IsRead holds anything but 'Yes'. One whose type is in neither of
// the two lists below counts here alone, so this total can exceed the sum of the other two.
const std::wstring kCountUnreadAll = L"select ID from HelpDeskMessage where IsRead != 'Yes' ";
const std::wstring kCountUnreadFromHelpDesk =
    L"select ID from HelpDeskMessage where IsRead != 'Yes' and Type = 'FromKelvo' ";
const std::wstring kCountUnreadOther =
    L"select ID from HelpDeskMessage where IsRead != 'Yes' and (Type = 'Customer' or Type = 'Support' or "
    L"Type = 'System Record' or Type = 'Update' or Type = 'ToKelvo' or Type = 'CommunitySend' or "
    L"Type = 'CommunityReceive' or Type = 'HealthReport')  ";

// Messages the user wrote are read from the start.
bool IsOwnType(const std::wstring& type) {
  return type == L"Customer" || type == L"ToKelvo" || type == L"CommunitySend";
}

}  // namespace

void HelpDeskMessage::FillRow(HelpDeskDB::HelpDeskMessage* row) {
  // Assigning through the base class copies the texts only; the row keeps its own ID and database.
  // FillFromRow takes the ID over as well.
  if (row != nullptr) static_cast<HelpDeskDB::HelpDeskMessageTexts&>(*row) = *this;
}

void HelpDeskMessage::FillFromRow(HelpDeskDB::HelpDeskMessage* row) {
  if (row == nullptr) return;
  SetId(row->ID);
  static_cast<HelpDeskDB::HelpDeskMessageTexts&>(*this) = *row;
}

int HelpDeskMessage::Store() {
  if (!IsConnected()) return 0;
  if (GetId() == 0) {
    // The id alone names a message: marking read, deleting and showing find it by that, so a
    // message sent again with its text, date, type or conversation changed (edited between two
    // fetches, or named twice in one answer) rewrites its row with the newer fields.
    HelpDeskDB::HelpDeskMessage duplicate(
        database, kSelectAll + L" where MessageID='" + Database::EscapeSql(MessageID) + L"' order by ID");
    if (duplicate.ID >= 1) {
      // With the id set, control falls through to Update below. For example, a message that
      // arrives with id 0 and whose MessageID is stored in row 7 as read rewrites row 7 and stays
      // read.
      SetId(duplicate.ID);
      IsRead = duplicate.IsRead;  // the stored read state wins
    } else {
      // Runs for the first copy of a message only; later copies take the stored state above. Here
      // 0 from Insert means success and becomes the 1 that Store returns.
      IsRead = IsOwnType(Type) ? L"Yes" : L"No";
      return Insert() == 0 ? 1 : 0;
    }
  }
  return Update() == 0 ? 1 : 0;
}

int HelpDeskMessage::LoadByMessageID(const std::wstring& messageId) {
  if (database == nullptr) return 1;
  HelpDeskDB::HelpDeskMessage row(database,
                                  L"select * from HelpDeskMessage where MessageID='" + Database::EscapeSql(messageId) + L"'");
  // No match leaves row.ID at 0, so the record keeps its old contents. The result is 1 either way,
  // and a caller can tell a hit only by looking at the record.
  if (row.ID > 0) FillFromRow(&row);
  return 1;
}

int HelpDeskMessage::LoadById(const std::wstring& id) {
  if (database == nullptr) return 1;
  HelpDeskDB::HelpDeskMessage row(database, L"select * from HelpDeskMessage where ID='" + Database::EscapeSql(id) + L"'");
  if (row.ID > 0) FillFromRow(&row);
  return 1;
}

int HelpDeskMessage::Count(const std::wstring& sql) {
  if (!IsConnected()) return 0;
  List list;
  LoadList(list, database, sql);
  return static_cast<int>(list.size());
}

int HelpDeskMessage::CountUnreadAll(int& count) {
  count = Count(kCountUnreadAll);
  return 0;
}

int HelpDeskMessage::CountUnreadFromHelpDesk(int& count) {
  count = Count(kCountUnreadFromHelpDesk);
  return 0;
}

int HelpDeskMessage::CountUnreadOther(int& count) {
  count = Count(kCountUnreadOther);
  return 0;
}

void HelpDeskMessage::LoadList(List& list, Database* db, const std::wstring& sql) {
  if (db == nullptr) return;
  Query query(*db);
  if (query.get_result(sql) != nullptr) {
    while (query.NextRow()) {
      HelpDeskDB::HelpDeskMessage row(db, query, 0);
      auto record = std::make_unique<HelpDeskMessage>();
      record->FillFromRow(&row);
      // The list owns its records and deletes them when it goes, so the unique_ptr gives its
      // object up here.
      list.push_back(record.release());
    }
  }
  query.ReleaseResult();
}

void HelpDeskMessage::ReadAll(std::vector<NSHelpDeskServiceClasses::CMessage>& messages) {
  if (!IsConnected()) return;
  List list;
  LoadList(list, database, kSelectAll);
  // Neither the row's ID nor its ConversationID is carried over, and the query sets no order.
  for (const HelpDeskMessage& record : list) {
    NSHelpDeskServiceClasses::CMessage message;
    message.messageId = Util::WideToUtf8(record.MessageID);
    message.createTs = Util::WideToUtf8(record.CreateTs);
    message.text = Util::WideToUtf8(record.Text);
    message.type = Util::WideToUtf8(record.Type);
    message.isRead = Util::WideToUtf8(record.IsRead);
    message.userId = Util::WideToUtf8(record.UserID);
    message.userFirstName = Util::WideToUtf8(record.UserFirstName);
    message.userLastName = Util::WideToUtf8(record.UserLastName);
    messages.push_back(message);
  }
}

int HelpDeskMessage::DeleteAll() {
  // Each statement is prepared and stepped once through the list loader and yields no rows; with
  // no connection the loader does nothing.
  if (!IsConnected()) return 0;
  List ignored;
  // The order matters: the counter row is removed and then added again with 0, so SQLite gives the
  // next message ID 1.
  for (const char* statement : {"delete from HelpDeskMessage;", "DELETE FROM sqlite_sequence;",
                                "INSERT INTO \"sqlite_sequence\" VALUES('HelpDeskMessage',0);"}) {
    LoadList(ignored, database, Util::Utf8ToWide(statement));
  }
  return 0;
}

}  // namespace WQDomHelpDesk
