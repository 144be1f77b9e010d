// "Favorites.db3" as the manager reads and writes it, inspected with SQLite directly.
#include "Coordinates/Systems/CoordinateSystemFavorite.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"

#include "SqliteWrapper/Database.h"
#include "SqliteWrapper/Query.h"
#include "SystemsTestSupport.h"
#include "Utils/Text/TextConversion.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The columns the tests compare; the vertical system's two texts and the type text are left out,
// so a difference there would go unnoticed.
struct Row {
  std::string id, zone, name, script;
  int selected;
  bool operator==(const Row& o) const {
    return id == o.id && zone == o.zone && name == o.name && script == o.script && selected == o.selected;
  }
};

// The helpers open the file through SQLite's own interface with a separate connection each time,
// so a test sees what is stored on disk and not what a manager holds in memory.
class Favorites : public SystemsTest::TempRoots {
 protected:
  std::string File() const { return Host("geodata/Favorites.db3"); }

  void Sql(const std::string& sql) {
    std::filesystem::create_directories(Host("geodata"));
    sqlite3* db = nullptr;
    // Opening creates the file when it is missing but not its folder, which is why the folder is
    // made first.
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // The message stays null when the statement succeeds, and sqlite3_free accepts a null pointer.
    sqlite3_free(error);
    sqlite3_close(db);
  }
  // The rows give their values without column names, so they must follow the order of the eight
  // columns here. An empty text leaves an empty table.
  void Seed(const std::string& rows) {
    Sql(std::string("create table CoordinateSystemsFavorites(CoordinateSystemID text, CoordinateSystemZN text, "
                    "VerticalSystemID text, VerticalSystemZN text, CompoundName text, CoordinateSystemType text, "
                    "XmlScript text, Selected integer);") +
        rows);
  }
  std::vector<Row> Rows() {
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    sqlite3_open(File().c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "select CoordinateSystemID, CoordinateSystemZN, CompoundName, XmlScript, Selected from "
                       "CoordinateSystemsFavorites order by rowid",
                       -1, &s, nullptr);
    // SQLite answers a null pointer for a NULL column, and a string must not be built from that;
    // NULL and empty text therefore look the same in a Row.
    auto text = [&](int i) {
      const unsigned char* t = sqlite3_column_text(s, i);
      return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    };
    // The statement stays null when it cannot be prepared, for example without the table; the
    // result is then an empty list, and finalizing null does nothing.
    while (s && sqlite3_step(s) == SQLITE_ROW)
      rows.push_back({text(0), text(1), text(2), text(3), sqlite3_column_int(s, 4)});
    sqlite3_finalize(s);
    sqlite3_close(db);
    return rows;
  }
  // Gives ok for a sound file, SQLite's description of the first fault otherwise, and an empty
  // text when the check cannot run.
  std::string IntegrityCheck() {
    sqlite3* db = nullptr;
    sqlite3_open(File().c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr);
    std::string result = s && sqlite3_step(s) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : "";
    // The text belongs to the statement, so it has to be copied into the result before this call.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return result;
  }
};

TEST_F(Favorites, TwoSelectedRowsStayAsReadAndTheFirstCounts) {
  Seed("insert into CoordinateSystemsFavorites values('A','','','','a','GRID','s',1);"
       "insert into CoordinateSystemsFavorites values('B','z','','','b','GRID',NULL,1);");
  CoordinateSystemsManager manager;
  ASSERT_EQ(manager.LoadFavorites(), 1);
  EXPECT_EQ(manager.FindSelectedFavorite(), 0u);
  EXPECT_EQ(manager.GetFavorites()[1].xmlScript, L"");
  // Loading does not tidy up the second selection: both rows still carry 1 in the file, and only
  // the search for the selected favourite settles on the first.
  EXPECT_EQ(Rows(), (std::vector<Row>{{"A", "", "a", "s", 1}, {"B", "z", "b", "", 1}}));
  EXPECT_EQ(IntegrityCheck(), "ok");
}

TEST_F(Favorites, WithoutASelectionWgs84IsChosenElseTheFirst) {
  Seed("insert into CoordinateSystemsFavorites values('A','','','','a','GRID','',0);"
       "insert into CoordinateSystemsFavorites values('CSG_WGS_84','','','','WGS 84','GEODETIC','',0);");
  {
    CoordinateSystemsManager manager;
    ASSERT_EQ(manager.LoadFavorites(), 1);
  }
  // LoadFavorites is the only call made, so the selection found in the file was written by the
  // load itself.
  EXPECT_EQ(Rows()[1].selected, 1);
  EXPECT_EQ(Rows()[0].selected, 0);
  // With the WGS 84 row gone and no row selected, the next load has to fall back to the first row.
  Sql("delete from CoordinateSystemsFavorites where CoordinateSystemID='CSG_WGS_84';"
      "update CoordinateSystemsFavorites set Selected=0;");
  CoordinateSystemsManager manager;
  ASSERT_EQ(manager.LoadFavorites(), 1);
  EXPECT_EQ(Rows(), (std::vector<Row>{{"A", "", "a", "", 1}}));
}

TEST_F(Favorites, AnEmptyTableLoadsNothingAndWritesNothing) {
  Seed("");
  // An unchanged time of last writing shows that the load did not rewrite the file, which the
  // empty table alone would not tell.
  const auto before = std::filesystem::last_write_time(File());
  CoordinateSystemsManager manager;
  EXPECT_EQ(manager.LoadFavorites(), 0);
  EXPECT_EQ(std::filesystem::last_write_time(File()), before);
}

TEST_F(Favorites, QuotesInTextsAreStoredIntact) {
  {
    CoordinateSystemsManager manager;
    // The id would end a quoted literal and start a new statement if its quote went into the SQL
    // as it is. It must come back as plain text, with the table still there.
    ASSERT_EQ(manager.AddOrUpdateFavorite(L"ID'; drop table x; --", L"", L"", L"", L"Côte d'Ivoire", L"GRID",
                                          L"<s a=\"1\"/>", true),
              1);
  }
  // The two escaped bytes are the UTF-8 form of the accented letter, so this also fixes the
  // encoding in the file.
  EXPECT_EQ(Rows(), (std::vector<Row>{{"ID'; drop table x; --", "", "C\xC3\xB4te d'Ivoire", "<s a=\"1\"/>", 1}}));
  // A second manager reads the name from the file; the first one's list would have held it in any
  // case.
  CoordinateSystemsManager manager;
  ASSERT_EQ(manager.LoadFavorites(), 1);
  EXPECT_EQ(manager.GetFavorites()[0].compoundName, L"Côte d'Ivoire");
}

TEST_F(Favorites, AFreshFolderGetsTheTableAndSavesPersist) {
  {
    CoordinateSystemsManager manager;
    // The answer is 0 because there is nothing to load, but unlike an unreadable file this does
    // not stop later saves.
    EXPECT_EQ(manager.LoadFavorites(), 0);
    // SaveFavorites is not called, so the row found below was stored by the manager on its own.
    ASSERT_EQ(manager.AddUnknownCS(false), 1);
  }
  const std::vector<Row> rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "Unknown");
  EXPECT_EQ(IntegrityCheck(), "ok");
}

TEST_F(Favorites, AFailedSaveKeepsTheStoredRowsAndSaysSo) {
  Seed("insert into CoordinateSystemsFavorites values('A','','','','a','GRID','',1);");
  // Inserts fail half way through: the trigger refuses the second row.
  Sql("create trigger refuse before insert on CoordinateSystemsFavorites when new.CoordinateSystemID='C' "
      "begin select raise(abort, 'refused'); end;");
  CoordinateSystemsManager manager;
  ASSERT_EQ(manager.LoadFavorites(), 1);
  // The copy of A gets its new key only after it is in the list. It stands second, so A is
  // inserted before the trigger refuses C.
  manager.GetFavorites().push_back(manager.GetFavorites()[0]);
  manager.GetFavorites().back().systemId = L"C";
  manager.GetFavorites().back().selected = false;
  // One refused row fails the whole save: the answer is 0, and the insertion that went through
  // before it does not remain either.
  EXPECT_EQ(manager.SaveFavorites(), 0);
  EXPECT_EQ(Rows(), (std::vector<Row>{{"A", "", "a", "", 1}}));
  // The list operation itself still answers 1; only the save's own result tells.
  EXPECT_EQ(manager.SelectFavoriteByIndex(0), 1);
}

TEST_F(Favorites, AnUnreadableFileIsNeverOverwritten) {
  auto bytes = [this] {
    std::ifstream in(File(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  // Not a database at all, then a table of an older layout that lacks a column: both load
  // nothing, and the start-up additions that follow must leave the stored rows as they were.
  std::filesystem::create_directories(Host("geodata"));
  // A full block of one repeated byte has no SQLite header, so the file opens but the first
  // statement on it fails.
  std::ofstream(File(), std::ios::binary) << std::string(4096, '\x5a');
  {
    CoordinateSystemsManager manager;
    EXPECT_EQ(manager.LoadFavorites(), 0);
    manager.AddUnknownCS(false);
    // After the failed load the list holds the unknown system alone. Storing it would replace the
    // contents of the file, so the save must answer 0.
    EXPECT_EQ(manager.SaveFavorites(), 0);
  }
  EXPECT_EQ(bytes(), std::string(4096, '\x5a'));

  std::filesystem::remove(File());
  // The missing column is XmlScript. The file is a sound database this time, so only reading the
  // favourites from it can fail.
  Sql("create table CoordinateSystemsFavorites(CoordinateSystemID text, CoordinateSystemZN text, "
      "VerticalSystemID text, VerticalSystemZN text, CompoundName text, CoordinateSystemType text, Selected integer);"
      "insert into CoordinateSystemsFavorites values('OLD','','','','old','GRID',1);");
  {
    CoordinateSystemsManager manager;
    EXPECT_EQ(manager.LoadFavorites(), 0);
    manager.AddUnknownCS(false);
    EXPECT_EQ(manager.SaveFavorites(), 0);
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  // Only the id is selected, because Rows also asks for XmlScript and could not be prepared on
  // this table.
  ASSERT_EQ(sqlite3_prepare_v2(db, "select CoordinateSystemID from CoordinateSystemsFavorites", -1, &s, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "OLD");
  // No second row may follow: the unknown system added in memory must not have reached the table.
  EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
  sqlite3_finalize(s);
  sqlite3_close(db);
}

TEST_F(Favorites, AKilledSaveLeavesTheOldFavoritesIntact) {
  std::string rows;
  // 200 rows with 2000 characters of script each come to about 400,000 characters, which gives
  // every save a good deal to write and the kill a chance to land inside one.
  for (int i = 0; i < 200; ++i)
    rows += "insert into CoordinateSystemsFavorites values('OLD" + std::to_string(i) + "','','','','old','GRID','" +
            std::string(2000, 'x') + "',0);";
  Seed(rows);
  // The child reports its first finished save through this pipe, so the parent does not have to
  // guess a waiting time.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Saves a different list for ever; the parent kills it in the middle of one.
    CoordinateSystemsManager manager;
    // The child never loads the stored rows, so its list holds the new ones only, again 200 of
    // them.
    for (int i = 0; i < 200; ++i) {
      CoordinateSystemFavorite favorite;
      favorite.systemId = L"NEW" + std::to_wstring(i);
      favorite.xmlScript = std::wstring(2000, L'y');
      manager.GetFavorites().push_back(favorite);
    }
    // The loop has no end, so the child never gets back into the test framework; only the signal
    // stops it.
    for (bool told = false;; told = true) {
      manager.SaveFavorites();
      // One byte after the first save is enough. The negation and the cast keep the compiler quiet
      // about the unused result of write.
      if (!told) (void)!::write(ready[1], "x", 1);
    }
  }
  char byte;
  // Blocks until the first save is over, so the signal arrives during a later save or between two.
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  // The child has been waited for, so it holds no lock any more. SQLite undoes an unfinished
  // transaction when the file is next read, and the check sees the state after that.
  EXPECT_EQ(IntegrityCheck(), "ok");
  const std::vector<Row> after = Rows();
  // Old and new list have the same length, so 200 is right whichever was stored last; the ids then
  // tell whether the rows belong together.
  ASSERT_EQ(after.size(), 200u);
  // All old or all new, never a mixture or an empty table.
  const std::string first = after.front().id.substr(0, 3);
  // The first three letters are OLD or NEW; comparing each row with the first one finds a mixture
  // without fixing which list must win.
  for (const Row& row : after) EXPECT_EQ(row.id.substr(0, 3), first);
}

TEST(FavoriteRecord, XmlFormsAndOwnStatements) {
  char pattern[] = "/tmp/yq-favorite-XXXXXX";
  // mkdtemp writes the final name into the pattern itself, which is why the pattern is an array
  // that can be changed.
  const std::string folder = ::mkdtemp(pattern);
  {
    // The database lives in this block so that it is closed before the folder is removed.
    Database database(Util::Utf8ToWide(folder + "/f.db3"));
    Query(database).execute(CoordinateSystemFavorite::kCreateTable);
    CoordinateSystemFavorite record(&database);
    record.systemId = L"CSL_X";
    record.compoundName = L"A'B";
    record.xmlScript = L"<MDL_NONE />";
    // Texts are escaped on the way out: the quote in the name becomes an entity, and so do the
    // angle brackets of the script, which stays text and does not become nested elements. The
    // selection is written as 0 or 1.
    EXPECT_EQ(record.ToXml(),
              L"<CoordinateSystemsFavorites><CoordinateSystemID>CSL_X</CoordinateSystemID><CoordinateSystemZN>"
              L"</CoordinateSystemZN><VerticalSystemID></VerticalSystemID><VerticalSystemZN></VerticalSystemZN>"
              L"<CompoundName>A&apos;B</CompoundName><CoordinateSystemType></CoordinateSystemType><XmlScript>"
              L"&lt;MDL_NONE /&gt;</XmlScript><Selected>0</Selected></CoordinateSystemsFavorites>");
    // A position of 0 means that the text begins with this, so the attribute sits on the root
    // element.
    EXPECT_EQ(record.ToXmlWithAttribute(L"v", L"1").find(L"<CoordinateSystemsFavorites v=\"1\"><CoordinateSystemID>"), 0u);
    ASSERT_TRUE(record.Save());  // new: inserted
    // This state decides what Save does: a new record is inserted, any other updates the row with
    // its key.
    EXPECT_FALSE(record.IsNew());
    record.selected = true;
    ASSERT_TRUE(record.Save());  // then updated in place
    CoordinateSystemFavorite read(&database, FavoriteKey{L"CSL_X", L"", L"", L""});
    EXPECT_FALSE(read.IsNew());
    EXPECT_EQ(read.compoundName, L"A'B");
    EXPECT_TRUE(read.selected);
    ASSERT_TRUE(read.Delete());
    // The key finds nothing after the deletion, so the record stays new and its texts stay empty.
    CoordinateSystemFavorite gone(&database, FavoriteKey{L"CSL_X", L"", L"", L""});
    EXPECT_TRUE(gone.IsNew());
    EXPECT_EQ(gone.compoundName, L"");
    // A select of all columns, in capitals or not, reads the eight columns in their order.
    Query(database).execute(
        L"insert into CoordinateSystemsFavorites(Selected, XmlScript, CoordinateSystemType, CompoundName, "
        L"VerticalSystemZN, VerticalSystemID, CoordinateSystemZN, CoordinateSystemID) "
        L"values(1, 's', 'GRID', 'n', 'vz', 'v', 'z', 'CSP_Y')");
    // The row was inserted with its columns named in reverse and a different text in each, so two
    // swapped columns would show in the checks below.
    for (const wchar_t* select : {L"SELECT * from CoordinateSystemsFavorites", L"select * from CoordinateSystemsFavorites"}) {
      const CoordinateSystemFavorite loaded(&database, std::wstring(select));
      EXPECT_FALSE(loaded.IsNew()) << Util::WideToUtf8(select);
      EXPECT_EQ(loaded.Key(), (FavoriteKey{L"CSP_Y", L"z", L"v", L"vz"}));
      EXPECT_EQ(loaded.compoundName, L"n");
      EXPECT_EQ(loaded.typeText, L"GRID");
      EXPECT_EQ(loaded.xmlScript, L"s");
      EXPECT_TRUE(loaded.selected);
    }
    CoordinateSystemFavorite none(&database, std::wstring(L"Select * from CoordinateSystemsFavorites where 0"));
    none.systemId = L"kept?";
    // A query without a row must also clear what the record held before, so the id set above does
    // not survive.
    none.LoadFromQuery(L"select * from CoordinateSystemsFavorites where 0");
    EXPECT_TRUE(none.IsNew());
    EXPECT_EQ(none.systemId, L"");
  }
  std::filesystem::remove_all(folder);
}

// The record's statements carry their texts as quoted literals: quotes and control characters
// come back intact, and a NUL ends the statement inside its literal, so SQLite refuses it.
TEST(FavoriteRecord, ControlCharactersComeBackAndANulRefusesTheStatement) {
  char pattern[] = "/tmp/yq-favorite-XXXXXX";
  const std::string folder = ::mkdtemp(pattern);
  {
    Database database(Util::Utf8ToWide(folder + "/f.db3"));
    Query(database).execute(CoordinateSystemFavorite::kCreateTable);
    CoordinateSystemFavorite record(&database);
    record.systemId = L"it's";
    record.systemZone = L"z\t1";
    record.xmlScript = L"<s>\n\r\x01\x1f\x7f'</s>";
    ASSERT_TRUE(record.Save());
    record.compoundName = L"after 'update'";
    // The update finds its row by the key, so the quote and the tab in the key must be written
    // correctly in the condition as well as in the values.
    ASSERT_TRUE(record.Save());
    const CoordinateSystemFavorite read(&database, FavoriteKey{L"it's", L"z\t1", L"", L""});
    EXPECT_FALSE(read.IsNew());
    EXPECT_EQ(read.xmlScript, L"<s>\n\r\x01\x1f\x7f'</s>");
    EXPECT_EQ(read.compoundName, L"after 'update'");

    CoordinateSystemFavorite withNul(&database);
    // The length has to be given: without it the string would end at the NUL and hold only the
    // first letter.
    withNul.systemId = std::wstring(L"a\0b", 3);
    EXPECT_FALSE(withNul.Save());
    EXPECT_FALSE(withNul.IsNew()) << "a refused insert clears new all the same";
    Query count(database);
    // Only the first record's row is there, so the refused statement left nothing behind.
    EXPECT_EQ(count.QueryInt(L"select count(*) from CoordinateSystemsFavorites"), 1);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
