/*
 * Runs CodeAttrStorage against a real SQLite file in a temporary folder. The fixture points the
 * global data directory at that folder, and the storage opens CodeAttr.db3 there when it is first
 * used. The tests add, list and delete values through the storage, then look at the schema and raw
 * rows through a separate connection. Every storage object takes its file from the same global
 * setting, so the order of SetDataDirectory and storage calls decides which file a call reaches.
 * Text goes in as UTF-8 and comes back as wide strings.
 */
#include "Orm/CodeAttr/CodeAttrStorage.h"
#include "TestSupport.h"
#include "Utils/Logging/Log.h"
#include "Utils/tests/Generic/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

namespace {

using _CodeAttrNS_::CodeAttrStorage;
using OrmTest::TempFolder;

class CodeAttrTest : public ::testing::Test {
 protected:
  void SetUp() override { _CodeAttrNS_::SetDataDirectory(folder.path.wstring()); }
  void TearDown() override { _CodeAttrNS_::SetDataDirectory(L""); }

  // Returns the first column of every row the query yields. A file that does not open or a text
  // that does not prepare gives an empty vector too, the same answer as no rows.
  std::vector<std::string> Column(const std::string& sql) {
    auto db = OrmTest::OpenDb(folder.File("CodeAttr.db3"));
    std::vector<std::string> values;
    sqlite3_stmt* statement = nullptr;
    if (db && sqlite3_prepare_v2(db->Handle(), sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
      while (sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        // SQLite gives a null pointer for SQL NULL, which std::string must not be built from; the
        // text is copied because the next step invalidates it.
        values.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
      }
    }
    sqlite3_finalize(statement);
    return values;
  }

  TempFolder folder;
  CodeAttrStorage storage;
};

TEST_F(CodeAttrTest, FirstUseCreatesTheSchema) {
  EXPECT_TRUE(storage.GetAttributeValues("Tree", "Kind").empty());
  EXPECT_EQ(
      (std::vector<std::string>{
          "table|CodeAttr|CREATE TABLE [CodeAttr] ([UUID] BLOB(16) NOT NULL ON CONFLICT IGNORE,[Code_Name] "
          "TEXT(4096) NOT NULL ON CONFLICT IGNORE,[Attribute_Name] TEXT(4096) NOT NULL ON CONFLICT "
          "IGNORE,[Attribute_Value] TEXT(4096) NOT NULL ON CONFLICT IGNORE,CONSTRAINT [] PRIMARY KEY "
          "([UUID]) "
          "ON CONFLICT IGNORE)",
          "index|DoublingProtecter|CREATE UNIQUE INDEX [DoublingProtecter] ON [CodeAttr] ([Code_Name], "
          "[Attribute_Name], [Attribute_Value])",
          "index|sqlite_autoindex_CodeAttr_1|NULL"}),
      Column(
          "SELECT type || '|' || name || '|' || coalesce(sql, 'NULL') FROM sqlite_master ORDER BY type DESC, "
          "name"));
  // SQLite fixes the encoding once the database has content, so it has to be chosen before the
  // table is created.
  EXPECT_EQ((std::vector<std::string>{"UTF-16le"}), Column("PRAGMA encoding"));
}

TEST_F(CodeAttrTest, AddsListsAndRemovesValues) {
  for (const char* value : {"a", "B", "abc", "\xC3\xA9t\xC3\xA9"}) storage.AddAttributeValue("Tree", "Kind", value);
  storage.AddAttributeValue("Tree", "Kind", "ABC");  // already held, letters without case
  storage.AddAttributeValue("TREE", "kind", "abc");  // so are the code and attribute names
  storage.AddAttributeValue("Tree", "Height", "abc");
  // Order follows the character codes, so upper case comes first: B is 0x42, a is 0x61 and the
  // accented e 0xE9. The value abc keeps the case it was first added with.
  EXPECT_EQ((std::vector<std::wstring>{L"B", L"a", L"abc", L"\u00e9t\u00e9"}),
            storage.GetAttributeValues("Tree", "Kind"));
  EXPECT_EQ(storage.GetAttributeValues("Tree", "Kind"), storage.GetAttributeValues("tree", "KIND"));

  const std::vector<std::string> ids = Column("SELECT hex(UUID) || length(UUID) FROM CodeAttr");
  ASSERT_EQ(5u, ids.size());
  EXPECT_EQ(5u, std::set<std::string>(ids.begin(), ids.end()).size());
  // hex writes two digits a byte, so 16 bytes fill the first 32 characters and the length follows
  // from there.
  for (const std::string& id : ids) EXPECT_EQ("16", id.substr(32)) << id;

  storage.DeleteAttributeValues("tree", "Kind", "ABC");
  EXPECT_EQ((std::vector<std::wstring>{L"B", L"a", L"\u00e9t\u00e9"}),
            storage.GetAttributeValues("Tree", "Kind"));
  // The capital is C3 89 and the stored small letter C3 A9; only ASCII letters are folded, so the
  // value stays and three remain.
  storage.DeleteAttributeValues("Tree", "Kind", "\xC3\x89T\xC3\x89");  // not ASCII: compared as bytes
  EXPECT_EQ(3u, storage.GetAttributeValues("Tree", "Kind").size());
  storage.DeleteAttributeValues("Tree", "Kind", "");  // an empty value removes every value of the attribute
  EXPECT_TRUE(storage.GetAttributeValues("Tree", "Kind").empty());
  EXPECT_EQ((std::vector<std::wstring>{L"abc"}), storage.GetAttributeValues("Tree", "Height"));
}

TEST_F(CodeAttrTest, WildcardsInUserTextMatchOnlyThemselves) {
  storage.AddAttributeValue("Tree", "Kind", "abc");
  storage.AddAttributeValue("Tree", "Kind", "a_c");  // not taken for "abc"
  storage.AddAttributeValue("Tree", "K%", "x");
  EXPECT_EQ((std::vector<std::wstring>{L"a_c", L"abc"}), storage.GetAttributeValues("Tree", "Kind"));
  EXPECT_EQ((std::vector<std::wstring>{L"x"}), storage.GetAttributeValues("Tree", "K%"));
  EXPECT_TRUE(storage.GetAttributeValues("Tree", "%").empty());
  storage.DeleteAttributeValues("Tree", "Kind", "%");
  EXPECT_EQ(2u, storage.GetAttributeValues("Tree", "Kind").size());
  // As a pattern A_C would also remove abc; here letter case is still ignored, but the underscore
  // matches itself alone.
  storage.DeleteAttributeValues("Tree", "Kind", "A_C");
  EXPECT_EQ((std::vector<std::wstring>{L"abc"}), storage.GetAttributeValues("Tree", "Kind"));
}

TEST_F(CodeAttrTest, SharedConnectionUnderThreads) {
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([t] {
      CodeAttrStorage mine;
      for (int i = 0; i < 10; ++i) mine.AddAttributeValue("Code", "Attr", "v" + std::to_string(t * 10 + i));
      // Every thread adds v0 to v9 again, which thread 0 also adds in the line above, so whatever
      // the order these are one row each: the 4 * 10 distinct values stay 40.
      for (int i = 0; i < 10; ++i) mine.AddAttributeValue("Code", "Attr", "v" + std::to_string(i));
    });
  }
  for (std::thread& worker : workers) worker.join();
  EXPECT_EQ(40u, storage.GetAttributeValues("Code", "Attr").size());
}

// Every connection opened while it lives refuses to make the unique index of the values.
class IndexRefused {
 public:
  IndexRefused() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Install)); }
  // The registration is process-wide: left in place, it would also act on the connections of later
  // tests.
  ~IndexRefused() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&Install)); }

 private:
  static int Deny(void*, int action, const char* index, const char*, const char*, const char*) {
    return action == SQLITE_CREATE_INDEX && index && std::string(index) == "DoublingProtecter" ? SQLITE_DENY
                                                                                                 : SQLITE_OK;
  }
  static int Install(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_set_authorizer(db, &Deny, nullptr);
    return SQLITE_OK;
  }
};

TEST_F(CodeAttrTest, ARefusedIndexLeavesTheTableInUse) {
  {
    // The storage has to open its connection inside this block, because the hook acts on
    // connections while they are being opened.
    IndexRefused refused;
    storage.AddAttributeValue("Tree", "Kind", "a");
  }
  EXPECT_EQ((std::vector<std::wstring>{L"a"}), storage.GetAttributeValues("Tree", "Kind"));
  EXPECT_EQ((std::vector<std::string>{"CodeAttr"}), Column("SELECT name FROM sqlite_master WHERE type = 'table'"));
  EXPECT_TRUE(Column("SELECT name FROM sqlite_master WHERE name = 'DoublingProtecter'").empty());
}

TEST_F(CodeAttrTest, UnopenableOrEmptyFiles) {
  // A file that cannot be had is answered by empty results alone.
  TestSupport::LogCapture log(Util::LogMapsDatabase);
  _CodeAttrNS_::SetDataDirectory((folder.path / "missing").wstring());
  EXPECT_FALSE(storage.GetSession());
  EXPECT_TRUE(storage.GetAttributeValues("Tree", "Kind").empty());
  storage.AddAttributeValue("Tree", "Kind", "a");
  storage.DeleteAttributeValues("Tree", "Kind", "");
  EXPECT_FALSE(std::filesystem::exists(folder.path / "missing"));

  _CodeAttrNS_::SetDataDirectory(L"");
  EXPECT_FALSE(storage.GetSession());

  // A file left empty by an interrupted creation gets its schema on the next open.
  _CodeAttrNS_::SetDataDirectory(folder.path.wstring());
  // SQLite takes a file of zero bytes as a new, empty database, so the storage must find the
  // schema missing and create it.
  std::ofstream(folder.path / "CodeAttr.db3").close();
  storage.AddAttributeValue("Tree", "Kind", "a");
  EXPECT_EQ((std::vector<std::wstring>{L"a"}), storage.GetAttributeValues("Tree", "Kind"));
  EXPECT_EQ(L"", log.Text());
}

}  // namespace
