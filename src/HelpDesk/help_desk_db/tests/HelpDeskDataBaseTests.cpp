#include "HelpDesk/help_desk_db/HelpDeskDataBase.h"
#include "HelpDesk/help_desk_db/HelpDeskDataBaseRegistry.h"
#include "HelpDeskDbFixture.h"
#include "HelpDesk/help_desk_client/tests/CategoryLog.h"
#include "Utils/ErrorCodes/WindowsErrors.h"
#include "Utils/Paths/ProgramPaths.h"

#include <fstream>
#include <thread>

using HelpDeskDbTest::DataFolder;
using HelpDeskDbTest::Sql;
namespace fs = std::filesystem;

namespace {

const std::wstring kTemplate = fs::path(YQ_TEST_HELPDESK_TEMPLATE).wstring();

// A database file with one stored message and the given version statements.
void MakeDatabase(const DataFolder& folder, const std::string& versionSql) {
  fs::create_directories(folder.DbFile().parent_path());
  Sql(folder.DbFile(),
      "create table HelpDeskMessage(ID integer primary key autoincrement, ConversationID, MessageID, CreateTs, Type, "
      "Text, IsRead, UserID, UserFirstName, UserLastName);"
      "insert into HelpDeskMessage(MessageID) values('kept');" +
          versionSql);
}

}  // namespace

TEST(HelpDeskDataBase, MissingFolderIsCreatedFromTheTemplate) {
  DataFolder folder;
  HelpDeskDataBase database(folder.Wide(), kTemplate);
  EXPECT_EQ(HelpDeskDataBase::Outcome::Created, database.GetOutcome());
  EXPECT_EQ(folder.DbFile().wstring(), database.GetPath());
  EXPECT_EQ("2", Sql(folder.DbFile(), "select version from Version"));
  EXPECT_EQ("0", Sql(folder.DbFile(), "select seq from sqlite_sequence where name='HelpDeskMessage'"));
  EXPECT_TRUE(database.GetDatabase()->Connected());
}

TEST(HelpDeskDataBase, FileStateDecidesWhetherItIsReplaced) {
  struct Case {
    const char* name;
    std::string versionSql;
    HelpDeskDataBase::Outcome outcome;
    std::string messagesAfter;
  };
  const Case cases[] = {
      {"current", "create table Version(version integer); insert into Version values(2);",
       HelpDeskDataBase::Outcome::Ready, "kept"},
      {"old version", "create table Version(version integer); insert into Version values(1);",
       HelpDeskDataBase::Outcome::Recreated, ""},
      {"empty version table", "create table Version(version integer);", HelpDeskDataBase::Outcome::Recreated, ""},
      {"no version table", "", HelpDeskDataBase::Outcome::Recreated, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataFolder folder;
    MakeDatabase(folder, c.versionSql);
    HelpDeskDataBase database(folder.Wide(), kTemplate);
    EXPECT_EQ(c.outcome, database.GetOutcome());
    EXPECT_EQ(c.messagesAfter, Sql(folder.DbFile(), "select MessageID from HelpDeskMessage"));
    EXPECT_EQ("2", Sql(folder.DbFile(), "select version from Version"));
  }
}

TEST(HelpDeskDataBase, FileThatIsNoDatabaseIsReplaced) {
  DataFolder folder;
  fs::create_directories(folder.DbFile().parent_path());
  std::ofstream(folder.DbFile()) << "this is not a database file, only some text that is long enough";
  HelpDeskDataBase database(folder.Wide(), kTemplate);
  EXPECT_EQ(HelpDeskDataBase::Outcome::Recreated, database.GetOutcome());
  EXPECT_EQ("2", Sql(folder.DbFile(), "select version from Version"));
}

TEST(HelpDeskDataBase, LockedFileIsKeptWithItsMessages) {
  DataFolder folder;
  MakeDatabase(folder, "create table Version(version integer); insert into Version values(1);");
  sqlite3* holder = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open(folder.DbFile().c_str(), &holder));
  ASSERT_EQ(SQLITE_OK, sqlite3_exec(holder, "begin exclusive", nullptr, nullptr, nullptr));
  {
    HelpDeskTest::CategoryLog lines(0);
    HelpDeskDataBase database(folder.Wide(), kTemplate);
    EXPECT_EQ(HelpDeskDataBase::Outcome::Refused, database.GetOutcome());
    // The check connected and found the file busy: nothing more is said of it.
    EXPECT_EQ("Test(version) Connected!\n", lines.Text());
  }
  sqlite3_exec(holder, "rollback", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  EXPECT_EQ("kept", Sql(folder.DbFile(), "select MessageID from HelpDeskMessage"));
  EXPECT_EQ("1", Sql(folder.DbFile(), "select version from Version"));
}

TEST(HelpDeskDataBase, MissingTemplateFails) {
  DataFolder folder;
  HelpDeskTest::CategoryLog lines(0);
  HelpDeskDataBase database(folder.Wide(), (folder.root / "nowhere" / "HelpDesk.db3").wstring());
  EXPECT_EQ(HelpDeskDataBase::Outcome::Failed, database.GetOutcome());
  EXPECT_EQ(0u, lines.Text().find("Error:Can not create HelpDeskDB\nError code is:")) << lines.Text();
  // The copy goes straight onto the database file: nothing else is left in the folder.
  EXPECT_TRUE(fs::is_empty(folder.DbFile().parent_path()));
}

// A template without a folder (the program's folder could not be found): the copy is tried and
// the creation still fails.
TEST(HelpDeskDataBase, TemplateWithoutAFolderFails) {
  DataFolder folder;
  HelpDeskTest::CategoryLog lines(0);
  HelpDeskDataBase database(folder.Wide(), L"HelpDesk-template-that-is-nowhere.db3");
  EXPECT_EQ(HelpDeskDataBase::Outcome::Failed, database.GetOutcome());
  EXPECT_EQ(0u, lines.Text().find("Error:Can not obtain current dir\nError:Can not create HelpDeskDB\nError code is:"))
      << lines.Text();
}

// The copy's failure is logged with the device's error number, the one the thread's last error
// then holds: a template below a file is a path that is not found (3), not errno's ENOTDIR (20).
TEST(HelpDeskDataBase, AFailedCopyLogsTheDevicesErrorNumber) {
  DataFolder folder;
  std::ofstream(folder.root / "file") << "x";
  HelpDeskTest::CategoryLog lines(0);
  Util::SetLastError(0);
  HelpDeskDataBase database(folder.Wide(), (folder.root / "file" / "HelpDesk.db3").wstring());
  EXPECT_EQ(HelpDeskDataBase::Outcome::Failed, database.GetOutcome());
  EXPECT_EQ("Error:Can not create HelpDeskDB\nError code is:3\n", lines.Text());
  EXPECT_EQ(Util::WinError::PathNotFound, Util::GetLastError());
}

// The template lies in the folder of the program file; a program path without a folder gives a
// template at the root that the creation does not trust.
TEST(HelpDeskDataBase, TheTemplateLiesBesideTheProgramFile) {
  const struct {
    const wchar_t* programFile;
    bool folderKnown;
    const wchar_t* templateFile;
  } cases[] = {{L"/opt/yq/YQ", true, L"/opt/yq/HelpDesk.db3"}, {L"YQ", false, L"/HelpDesk.db3"}};
  for (const auto& c : cases) {
    std::wstring templateFile;
    EXPECT_EQ(c.folderKnown, HelpDeskDataBase::TemplateBeside(c.programFile, templateFile));
    EXPECT_EQ(c.templateFile, templateFile);
  }
  std::wstring besideProgram;
  ASSERT_TRUE(HelpDeskDataBase::TemplateBeside(Util::GetModulePath(), besideProgram));
  EXPECT_EQ(besideProgram, HelpDeskDataBase::DefaultTemplateFile());
}

// The stale file is removed before the template is copied: without a template nothing is left
// in its place, and the failure of the copy is what the log tells.
TEST(HelpDeskDataBase, AStaleFileGoesAlsoWhenNoTemplateReplacesIt) {
  DataFolder folder;
  MakeDatabase(folder, "create table Version(version integer); insert into Version values(1);");
  HelpDeskTest::CategoryLog lines(0);
  HelpDeskDataBase database(folder.Wide(), (folder.root / "nowhere" / "HelpDesk.db3").wstring());
  EXPECT_EQ(HelpDeskDataBase::Outcome::Failed, database.GetOutcome());
  EXPECT_FALSE(fs::exists(folder.DbFile()));
  EXPECT_NE(lines.Text().find("Error:Can not create HelpDeskDB\nError code is:"), std::string::npos) << lines.Text();
  EXPECT_EQ(lines.Text().find("Can not remove"), std::string::npos);
}

TEST(HelpDeskDataBaseRegistry, OneDatabasePerThreadUntilReleased) {
  DataFolder folder;
  WQDomHelpDesk::HelpDeskDataBaseRegistry registry([&] { return folder.Wide(); }, kTemplate);
  registry.Release();  // never acquired: nothing happens
  HelpDeskDataBase* first = registry.Acquire();
  EXPECT_EQ(first, registry.Acquire());
  HelpDeskDataBase* other = nullptr;
  std::thread([&] {
    other = registry.Acquire();
    EXPECT_EQ(2u, registry.Size());
    registry.Release();
  }).join();
  EXPECT_NE(first, other);
  EXPECT_EQ(1u, registry.Size());
  registry.Release();
  EXPECT_EQ(0u, registry.Size());
  EXPECT_NE(nullptr, registry.Acquire());
  EXPECT_EQ(1u, registry.Size());
}
