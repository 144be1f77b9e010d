#include "HelpDesk/help_desk_db/HelpDeskDataBase.h"
#include "HelpDesk/help_desk_db/HelpDeskMessage.h"
#include "HelpDesk/help_desk_db/HelpDeskMessageRow.h"
#include "HelpDeskDbFixture.h"

#include <memory>
#include <tuple>

using HelpDeskDbTest::DataFolder;
using HelpDeskDbTest::Sql;
using WQDomHelpDesk::HelpDeskMessage;

namespace {

class MessageStore : public ::testing::Test {
 protected:
  MessageStore() : database(folder.Wide(), std::filesystem::path(YQ_TEST_HELPDESK_TEMPLATE).wstring()) {}

  std::unique_ptr<HelpDeskMessage> Record(const std::wstring& messageId, const std::wstring& type = L"FromKelvo",
                                          const std::wstring& text = L"hello") {
    auto record = std::make_unique<HelpDeskMessage>();
    record->SetDatabase(database.GetDatabase());
    record->SetConversationID(L"c1");
    record->SetMessageID(messageId);
    record->SetCreateTs(L"2026-12-19T10:00:00");
    record->SetType(type);
    record->SetText(text);
    record->SetUserID(L"u1");
    record->SetUserFirstName(L"Ann");
    record->SetUserLastName(L"Lee");
    return record;
  }
  std::string Rows(const std::string& sql) { return Sql(folder.DbFile(), sql); }

  DataFolder folder;
  HelpDeskDataBase database;
};

}  // namespace

TEST_F(MessageStore, StoringTheSameMessageTwiceKeepsOneRowAndItsReadState) {
  ASSERT_EQ(1, Record(L"m1")->Store());
  auto read = std::make_unique<HelpDeskMessage>();
  read->SetDatabase(database.GetDatabase());
  read->LoadByMessageID(L"m1");
  read->SetIsRead(L"Yes");
  ASSERT_EQ(1, read->Store());

  auto again = Record(L"m1");
  again->SetUserFirstName(L"Bob");  // another author: still the same message
  ASSERT_EQ(1, again->Store());
  EXPECT_EQ("1", Rows("select count(*) from HelpDeskMessage"));
  EXPECT_EQ("Yes", Rows("select IsRead from HelpDeskMessage"));
  EXPECT_EQ("Bob", Rows("select UserFirstName from HelpDeskMessage"));
}

// The database finds a message by its id alone (marking read, deleting, showing), so a message
// the service sends again with any field changed (edited between two fetches, or named twice in
// one answer) rewrites its one row with the newer fields and keeps the read mark the device set.
TEST_F(MessageStore, AMessageSentAgainWithChangedFieldsKeepsOneRowAndItsReadMark) {
  using Change = void (*)(HelpDeskMessage&);
  const std::tuple<const char*, Change, const char*> cases[] = {
      {"text", [](HelpDeskMessage& m) { m.SetText(L"edited"); }, "c1|2026-12-19T10:00:00|FromKelvo|edited"},
      {"date", [](HelpDeskMessage& m) { m.SetCreateTs(L"2026-12-20T08:00:00"); },
       "c1|2026-12-20T08:00:00|FromKelvo|hello"},
      {"type", [](HelpDeskMessage& m) { m.SetType(L"Support"); }, "c1|2026-12-19T10:00:00|Support|hello"},
      {"conversation", [](HelpDeskMessage& m) { m.SetConversationID(L"c2"); }, "c2|2026-12-19T10:00:00|FromKelvo|hello"},
      {"all four",
       [](HelpDeskMessage& m) {
         m.SetText(L"edited");
         m.SetCreateTs(L"2026-12-20T08:00:00");
         m.SetType(L"Customer");  // a kind stored as read when new: the stored mark still wins
         m.SetConversationID(L"c2");
       },
       "c2|2026-12-20T08:00:00|Customer|edited"},
  };
  const std::string columns = "select ConversationID || '|' || CreateTs || '|' || Type || '|' || Text, IsRead ";
  for (const auto& [what, change, fields] : cases) {
    SCOPED_TRACE(what);
    HelpDeskMessage table;
    table.SetDatabase(database.GetDatabase());
    ASSERT_EQ(0, table.DeleteAll());
    ASSERT_EQ(1, Record(L"m1")->Store());
    ASSERT_EQ(1, Record(L"m2")->Store());
    HelpDeskMessage read;
    read.SetDatabase(database.GetDatabase());
    read.LoadByMessageID(L"m1");
    read.SetIsRead(L"Yes");
    ASSERT_EQ(1, read.Store());

    // Sent again: m1 changed and marked read, m2 changed and still unread.
    for (const wchar_t* id : {L"m1", L"m2"}) {
      auto again = Record(id);
      change(*again);
      again->SetUserFirstName(L"Bob");
      ASSERT_EQ(1, again->Store());
      EXPECT_EQ(id == std::wstring(L"m1") ? 1 : 2, again->GetId());
    }
    EXPECT_EQ("m1|m2", Rows("select MessageID from HelpDeskMessage order by ID"));
    EXPECT_EQ(fields, Rows(columns + "from HelpDeskMessage where MessageID='m1'"));
    EXPECT_EQ("Yes", Rows("select IsRead from HelpDeskMessage where MessageID='m1'"));
    EXPECT_EQ("No", Rows("select IsRead from HelpDeskMessage where MessageID='m2'"));
    EXPECT_EQ("Bob|Bob", Rows("select UserFirstName from HelpDeskMessage order by ID"));
  }
}

TEST_F(MessageStore, NewMessageIsReadByType) {
  const std::pair<const wchar_t*, const char*> cases[] = {
      {L"Customer", "Yes"},      {L"ToKelvo", "Yes"}, {L"CommunitySend", "Yes"}, {L"FromKelvo", "No"},
      {L"Support", "No"},        {L"customer", "No"}, {L"HealthReport", "No"},
  };
  int n = 0;
  for (const auto& c : cases) {
    auto record = Record(L"m" + std::to_wstring(++n), c.first);
    record->SetIsRead(L"Yes");
    ASSERT_EQ(1, record->Store());
    EXPECT_EQ(c.second, Rows("select IsRead from HelpDeskMessage where MessageID='m" + std::to_string(n) + "'"))
        << n;
  }
}

TEST_F(MessageStore, TextsFromTheServiceAreStoredLiterally) {
  const std::wstring hostile = L"x'); drop table HelpDeskMessage; --";
  ASSERT_EQ(1, Record(L"it's", L"FromKelvo", hostile)->Store());
  ASSERT_EQ(1, Record(L"m' or '1'='1")->Store());  // must not match the first row as a duplicate
  EXPECT_EQ("2", Rows("select count(*) from HelpDeskMessage"));

  HelpDeskMessage loaded;
  loaded.SetDatabase(database.GetDatabase());
  EXPECT_EQ(1, loaded.LoadByMessageID(L"it's"));
  EXPECT_EQ(1, loaded.GetId());
  EXPECT_EQ(hostile, loaded.GetText());
  EXPECT_EQ(L"Lee", loaded.GetUserLastName());
}

// Texts travel as quoted literals: control characters stay as they are, while a NUL ends the
// statement's text inside its literal, so SQLite refuses the statement and nothing is stored.
TEST_F(MessageStore, ControlCharactersAreStoredAndANulRefusesTheStatement) {
  const std::wstring controls = L"line\n\ttab\x01\x1f\x7f 'end'";
  Record(L"ctl", L"FromKelvo", controls)->Store();
  HelpDeskMessage loaded;
  loaded.SetDatabase(database.GetDatabase());
  loaded.LoadByMessageID(L"ctl");
  EXPECT_EQ(controls, loaded.GetText());

  std::wstring withNul = L"before";
  withNul += L'\0';
  withNul += L"after";
  Record(L"nul", L"FromKelvo", withNul)->Store();
  EXPECT_EQ("0", Rows("select count(*) from HelpDeskMessage where MessageID='nul'"));
  EXPECT_EQ("1", Rows("select count(*) from HelpDeskMessage"));
}

TEST_F(MessageStore, LoadByUnknownIdLeavesTheRecordAndStoreInserts) {
  ASSERT_EQ(1, Record(L"m1")->Store());
  auto record = Record(L"m2");
  EXPECT_EQ(1, record->LoadByMessageID(L"none"));
  EXPECT_EQ(0, record->GetId());
  EXPECT_EQ(L"m2", record->GetMessageID());
  EXPECT_EQ(1, record->Store());
  EXPECT_EQ(2, record->GetId());
}

TEST_F(MessageStore, DeleteNeedsAStoredRecord) {
  ASSERT_EQ(1, Record(L"m1")->Store());
  auto unsaved = Record(L"m1");
  EXPECT_EQ(-1, unsaved->Delete());
  EXPECT_EQ("1", Rows("select count(*) from HelpDeskMessage"));

  HelpDeskMessage loaded;
  loaded.SetDatabase(database.GetDatabase());
  loaded.LoadByMessageID(L"m1");
  EXPECT_EQ(0, loaded.Delete());
  EXPECT_EQ(0, loaded.GetId());
  EXPECT_EQ("0", Rows("select count(*) from HelpDeskMessage"));
}

TEST_F(MessageStore, CountsGroupUnreadMessagesByType) {
  HelpDeskMessage counter;
  counter.SetDatabase(database.GetDatabase());
  int all = -1, fromHelpDesk = -1, other = -1;
  counter.CountUnreadAll(all);
  EXPECT_EQ(0, all);

  ASSERT_EQ(1, Record(L"a", L"FromKelvo")->Store());
  ASSERT_EQ(1, Record(L"b", L"FromKelvo")->Store());
  ASSERT_EQ(1, Record(L"c", L"Support")->Store());
  ASSERT_EQ(1, Record(L"d", L"Customer")->Store());  // read from the start
  ASSERT_EQ(1, Record(L"e", L"Strange")->Store());   // unread, in no group but the total
  Rows("update HelpDeskMessage set IsRead='' where MessageID='b';"
       "update HelpDeskMessage set IsRead=NULL where MessageID='c'");
  counter.CountUnreadAll(all);
  counter.CountUnreadFromHelpDesk(fromHelpDesk);
  counter.CountUnreadOther(other);
  // An empty read state is unread; a row with none at all (written by no code of ours) is not
  // counted by the comparison.
  EXPECT_EQ(3, all);
  EXPECT_EQ(2, fromHelpDesk);
  EXPECT_EQ(0, other);
  Rows("update HelpDeskMessage set IsRead='No' where MessageID='c'");
  counter.CountUnreadOther(other);
  EXPECT_EQ(1, other);
}

TEST_F(MessageStore, ReadAllAppendsAndDeleteAllResetsTheIds) {
  // Made before the store's connection reads the schema: a statement prepared (by the legacy
  // interface) before another connection changes the schema fails at its step.
  Rows("create table Other(ID integer primary key autoincrement, x text); insert into Other(x) values('o')");
  ASSERT_EQ(1, Record(L"m1", L"FromKelvo", L"first")->Store());
  ASSERT_EQ(1, Record(L"m2", L"Customer", L"second")->Store());
  std::vector<NSHelpDeskServiceClasses::CMessage> messages(1);
  messages[0].messageId = "before";
  HelpDeskMessage reader;
  reader.SetDatabase(database.GetDatabase());
  reader.ReadAll(messages);
  ASSERT_EQ(3u, messages.size());
  EXPECT_EQ("before", messages[0].messageId);
  EXPECT_EQ("m1", messages[1].messageId);
  EXPECT_EQ("first", messages[1].text);
  EXPECT_EQ("No", messages[1].isRead);
  EXPECT_EQ("Yes", messages[2].isRead);
  EXPECT_EQ("Ann", messages[2].userFirstName);

  EXPECT_EQ(0, reader.DeleteAll());
  EXPECT_EQ("0", Rows("select count(*) from HelpDeskMessage"));
  // The counter table is emptied whole and holds the message table's row alone.
  EXPECT_EQ("HelpDeskMessage=0", Rows("select group_concat(name || '=' || seq) from sqlite_sequence"));
  auto next = Record(L"m3");
  ASSERT_EQ(1, next->Store());
  EXPECT_EQ(1, next->GetId());
}

TEST_F(MessageStore, NotConnectedRecordDoesNothing) {
  HelpDeskMessage record;
  int count = 7;
  EXPECT_EQ(0, record.Store());
  EXPECT_EQ(-1, record.Insert());
  EXPECT_EQ(-1, record.Load(1));
  EXPECT_EQ(0, record.DeleteAll());
  record.CountUnreadAll(count);
  EXPECT_EQ(0, count);
}

// A failed insert is not detected by the row class: it answers the connection's last row id,
// 0 when the connection inserted nothing before, else the earlier row's id.
TEST_F(MessageStore, FailedInsertAnswersTheConnectionsLastRowId) {
  for (const bool insertedBefore : {false, true}) {
    SCOPED_TRACE(insertedBefore);
    DataFolder ownFolder;
    HelpDeskDataBase own(ownFolder.Wide(), std::filesystem::path(YQ_TEST_HELPDESK_TEMPLATE).wstring());
    Database* db = own.GetDatabase();
    if (insertedBefore) {
      HelpDeskDB::HelpDeskMessage first(db);
      first.MessageID = L"m1";
      ASSERT_EQ(1, first.Insert());
    }
    Sql(ownFolder.DbFile(), "drop table HelpDeskMessage;"
                            "create table HelpDeskMessage(ID integer primary key autoincrement, Other text not null)");
    HelpDeskDB::HelpDeskMessage row(db);
    row.MessageID = L"m2";
    EXPECT_EQ(insertedBefore ? 1 : 0, row.Insert());
    EXPECT_EQ(insertedBefore ? 1 : 0, row.ID);
    EXPECT_FALSE(row.isNew);
    HelpDeskDB::HelpDeskMessage other(db);
    other.Insert(db);
    EXPECT_TRUE(other.isNew);  // the form with a database leaves the flag alone

    HelpDeskMessage record;
    record.SetDatabase(db);
    record.SetMessageID(L"m3");
    EXPECT_EQ(insertedBefore ? 1 : 0, record.Store());
    EXPECT_EQ(insertedBefore ? 1 : 0, record.GetId());
  }
}

// Update and delete answer success once the record is connected and has an id, whatever the
// statement did; the reset of the table answers 0 and runs its three statements one by one.
TEST_F(MessageStore, UpdateDeleteAndDeleteAllDoNotExamineTheirStatements) {
  auto stored = Record(L"m1");
  ASSERT_EQ(1, stored->Store());
  Rows("create trigger HoldUpdate before update on HelpDeskMessage begin select raise(abort, 'held'); end;"
       "create trigger HoldDelete before delete on HelpDeskMessage begin select raise(abort, 'held'); end;");
  stored->SetText(L"changed");
  EXPECT_EQ(0, stored->Update());
  EXPECT_EQ(1, stored->Store());
  EXPECT_EQ(0, stored->Delete());
  EXPECT_EQ(0, stored->GetId());
  EXPECT_EQ("hello", Rows("select Text from HelpDeskMessage"));

  Rows("update sqlite_sequence set seq = 7");
  EXPECT_EQ(0, stored->DeleteAll());
  EXPECT_EQ("1", Rows("select count(*) from HelpDeskMessage"));  // the delete failed...
  EXPECT_EQ("HelpDeskMessage=0", Rows("select group_concat(name || '=' || seq) from sqlite_sequence"));  // ...the reset ran
}

TEST_F(MessageStore, RowSelectRewritesOnlyTheExactPrefix) {
  ASSERT_EQ(1, Record(L"m1")->Store());
  Database* db = database.GetDatabase();
  HelpDeskDB::HelpDeskMessage upper(db, L"SELECT * from HelpDeskMessage");
  EXPECT_EQ(1, upper.ID);
  EXPECT_EQ(L"m1", upper.MessageID);
  EXPECT_FALSE(upper.isNew);
  // Without the blank the text runs as it is: SQLite's own column order starts with ID too, so
  // only a select of other columns shows the text was not rewritten.
  HelpDeskDB::HelpDeskMessage unchanged(db, L"select MessageID, ID from HelpDeskMessage");
  EXPECT_EQ(0, unchanged.ID);  // "m1" read as an integer
  EXPECT_EQ(L"1", unchanged.ConversationID);

  HelpDeskDB::HelpDeskMessage fresh(db);
  fresh.ID = 1;
  EXPECT_FALSE(fresh.Erase());  // not stored: no statement
  EXPECT_EQ("1", Rows("select count(*) from HelpDeskMessage"));
  // The attribute is written as given; the element texts are escaped.
  upper.Text = L"a<b";
  const std::wstring xml = upper.ToXml(L"a", L"<\"");
  EXPECT_EQ(0u, xml.find(L"<HelpDeskMessage a=\"<\"\"><ID>1</ID><ConversationID>c1</ConversationID>"));
  EXPECT_NE(std::wstring::npos, xml.find(L"<Text>a&lt;b</Text>"));
  EXPECT_EQ(xml.size() - 18, xml.rfind(L"</HelpDeskMessage>"));
}
