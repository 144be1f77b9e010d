#include "SoftwareUpdate/Repository/ApplicationDataBase.h"
#include "SoftwareUpdate/Repository/DeviceRoots.h"
#include "RepositoryFixture.h"

#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Text/TextConversion.h"

#include <sqlite3.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {
namespace {

class ApplicationDataBaseTest : public RepositoryTest::DeviceFixture {
 protected:
  Util::FileSystem::File Location() const {
    return Util::FileSystem::File(GetInternalRepositoryDirectory(), L"Application.db3");
  }
  fs::path DbFile() const { return Repository() / "Application.db3"; }
  std::string Sql(const std::string& statement) const {
    std::string out;
    Shell("sqlite3 '" + DbFile().string() + "' \"" + statement + "\"", &out);
    return out;
  }
};

TEST_F(ApplicationDataBaseTest, AFreshFileHasTheCommittedSchemaAndVersionNine) {
  ApplicationDataBase database(Location());
  EXPECT_EQ(database.GetOutcome(), ApplicationDataBase::Outcome::Created);
  EXPECT_EQ(Sql(".schema"), Read(YQ_TEST_SCHEMA_SQL));
  EXPECT_EQ(Sql("SELECT ID, Version FROM Version"), "1|9\n");
  EXPECT_EQ(Sql("PRAGMA integrity_check"), "ok\n");
  EXPECT_NE(database.GetConnection(), nullptr);
}

// The start-up lines service staff read in the trace: the greeting and the file's path stand on
// lines of their own, and a failed copy gives the error number right after its label.
class TraceFile {
 public:
  explicit TraceFile(const fs::path& path) : path(path) {
    Util::Logger& logger = Util::Logger::Instance();
    logger.SetFileName(path.string());
    logger.SetOutput(true, Util::LogOutput::File);
    logger.EnableCategory(Util::LogDefault, true);
  }
  ~TraceFile() {
    Util::Logger& logger = Util::Logger::Instance();
    logger.SetOutput(false, Util::LogOutput::File);
    logger.EnableCategory(Util::LogDefault, false);
  }
  std::string Text() const {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return "\n" + text.str();
  }

 private:
  fs::path path;
};

TEST_F(ApplicationDataBaseTest, StartUpLinesInTheTrace) {
  // The trace names the file as the device does.
  const std::string path = Util::WideToUtf8(Location().GetFullPath());
  const std::string greeting = "\nHello from ApplicationDataBase\n" + path + "\n";
  {
    TraceFile trace(root / "fresh.txt");
    ApplicationDataBase database(Location());
    ASSERT_EQ(database.GetOutcome(), ApplicationDataBase::Outcome::Created);
    EXPECT_NE(trace.Text().find(greeting), std::string::npos) << trace.Text();
  }
  {
    TraceFile trace(root / "ready.txt");
    ApplicationDataBase database(Location());
    ASSERT_EQ(database.GetOutcome(), ApplicationDataBase::Outcome::Ready);
    EXPECT_NE(trace.Text().find("\nTest(version) Connected!\n"), std::string::npos) << trace.Text();
    EXPECT_NE(trace.Text().find(greeting), std::string::npos) << trace.Text();
  }
  {
    // A file that is no database is replaced: the folder's removal logs each entry it removes.
    Write(DbFile(), "no database at all");
    TraceFile trace(root / "replaced.txt");
    ApplicationDataBase database(Location());
    ASSERT_EQ(database.GetOutcome(), ApplicationDataBase::Outcome::Recreated);
    const std::string removal = "\nTest(version) Connected!\nRemove(dir):" +
                                Util::WideToUtf8(Location().GetDirectory().GetPath()) + "\nRemove(file):" + path +
                                "\n";
    EXPECT_NE(trace.Text().find(removal), std::string::npos) << trace.Text();
    EXPECT_NE(trace.Text().find(greeting), std::string::npos) << trace.Text();
  }
  std::error_code ignored;
  fs::remove_all(Nand() / "YQ Data", ignored);
  setenv("YQ_PROGRAM_DIR", (root / "no-program").c_str(), 1);
  Util::ReloadFolderRoots();
  {
    TraceFile trace(root / "failed.txt");
    ApplicationDataBase database(Location());
    ASSERT_EQ(database.GetOutcome(), ApplicationDataBase::Outcome::Failed);
    const std::string text = trace.Text();
    EXPECT_NE(text.find("\nError:Can not create ApplicationDB\n"), std::string::npos) << text;
    // The copy's two lines close the check's trace.
    const std::string last = "\nError:Can not create ApplicationDB\nError code is:" + std::to_string(ENOENT) + "\n";
    ASSERT_GE(text.size(), last.size()) << text;
    EXPECT_EQ(text.substr(text.size() - last.size()), last) << text;
    EXPECT_EQ(text.find("Hello from ApplicationDataBase"), std::string::npos) << text;
  }
}

// Each case prepares the file, then runs the check once more.
TEST_F(ApplicationDataBaseTest, BootstrapOutcomes) {
  struct Case {
    const char* name;
    std::string statement;  // run on a good file before the check; empty: replace the file
    std::string replacement;
    ApplicationDataBase::Outcome expected;
    bool keepsDownloads;  // the old folder is still where it was
  } cases[] = {
      {"good file", "SELECT 1", "", ApplicationDataBase::Outcome::Ready, true},
      {"other version", "UPDATE Version SET Version=8", "", ApplicationDataBase::Outcome::Recreated, false},
      {"newer version", "UPDATE Version SET Version=10", "", ApplicationDataBase::Outcome::Recreated, false},
      {"no version row", "DELETE FROM Version", "", ApplicationDataBase::Outcome::Recreated, false},
      {"last row decides", "INSERT INTO Version VALUES (2, 8, 0)", "", ApplicationDataBase::Outcome::Recreated, false},
      {"a nine after an eight", "UPDATE Version SET Version=8; INSERT INTO Version VALUES (2, 9, 0)", "",
       ApplicationDataBase::Outcome::Ready, true},
      {"row id not positive", "UPDATE Version SET ID=0", "", ApplicationDataBase::Outcome::Recreated, false},
      {"nine only in the low 32 bits", "UPDATE Version SET Version=4294967305", "",
       ApplicationDataBase::Outcome::Recreated, false},
      {"no version table", "DROP TABLE Version", "", ApplicationDataBase::Outcome::Recreated, false},
      {"not a database", "", "this is not a database file at all, just text", ApplicationDataBase::Outcome::Recreated,
       false},
  };
  for (const Case& c : cases) {
    std::error_code ignored;
    fs::remove_all(Nand() / "YQ Data", ignored);
    { ApplicationDataBase first(Location()); }
    Write(Repository() / "R" / "download.bin", "kept");
    Write(Repository() / "R" / "empty.bin", "");
    if (!c.statement.empty()) Sql(c.statement);
    else Write(DbFile(), c.replacement);
    ApplicationDataBase database(Location());
    EXPECT_EQ(database.GetOutcome(), c.expected) << c.name;
    EXPECT_EQ(fs::exists(Repository() / "R" / "download.bin"), c.keepsDownloads) << c.name;
    if (!c.keepsDownloads) {
      // The whole folder went, empty files and subfolders too; the new file is the template and
      // nothing of the old folder is kept beside it.
      EXPECT_FALSE(fs::exists(Repository() / "R")) << c.name;
      EXPECT_EQ(Sql("SELECT Version FROM Version"), "9\n") << c.name;
      std::size_t entries = 0;
      for (const auto& entry : fs::directory_iterator(Repository().parent_path())) entries += entry.path() != Repository();
      EXPECT_EQ(entries, 0u) << c.name;
    }
  }
}

// The template goes straight onto "Application.db3": no other name of the folder is written, so a
// file the folder already holds under any other name is left as it is.
TEST_F(ApplicationDataBaseTest, TheTemplateIsCopiedOntoTheFileAlone) {
  for (const char* name : {"Application.db3.partial", "Application.db3.tmp"}) Write(Repository() / name, "kept");
  ApplicationDataBase database(Location());
  EXPECT_EQ(database.GetOutcome(), ApplicationDataBase::Outcome::Created);
  EXPECT_EQ(Sql("SELECT ID, Version FROM Version"), "1|9\n");
  for (const char* name : {"Application.db3.partial", "Application.db3.tmp"}) EXPECT_EQ(Read(Repository() / name), "kept") << name;
}

TEST_F(ApplicationDataBaseTest, ALockedFileIsLeftAlone) {
  { ApplicationDataBase first(Location()); }
  Sql("UPDATE Version SET Version=8");
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(DbFile().c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  std::string text;
  {
    TraceFile trace(root / "locked.txt");
    ApplicationDataBase database(Location());
    EXPECT_EQ(database.GetOutcome(), ApplicationDataBase::Outcome::Refused);
    text = trace.Text();
  }
  // The check's own line closes the trace: no greeting, no line of its own for the lock.
  const std::string last = "\nTest(version) Connected!\n";
  ASSERT_GE(text.size(), last.size()) << text;
  EXPECT_EQ(text.substr(text.size() - last.size()), last) << text;
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  EXPECT_EQ(Sql("SELECT Version FROM Version"), "8\n");
}

TEST_F(ApplicationDataBaseTest, AMissingTemplateFailsWithoutLeavingAFile) {
  setenv("YQ_PROGRAM_DIR", (root / "no-program").c_str(), 1);
  Util::ReloadFolderRoots();
  ApplicationDataBase database(Location());
  EXPECT_EQ(database.GetOutcome(), ApplicationDataBase::Outcome::Failed);
  EXPECT_FALSE(fs::exists(DbFile()));
  // The first connection makes an empty database, which holds no tables; the next start with the
  // template in place replaces it.
  ASSERT_NE(database.GetConnection(), nullptr);
  EXPECT_TRUE(fs::exists(DbFile()));
  EXPECT_EQ(Sql("SELECT count(*) FROM sqlite_master"), "0\n");
  setenv("YQ_PROGRAM_DIR", YQ_TEST_TEMPLATE_DIR, 1);
  Util::ReloadFolderRoots();
  ApplicationDataBase next(Location());
  EXPECT_EQ(next.GetOutcome(), ApplicationDataBase::Outcome::Recreated);
  EXPECT_EQ(Sql("SELECT Version FROM Version"), "9\n");
}

}  // namespace
}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom
