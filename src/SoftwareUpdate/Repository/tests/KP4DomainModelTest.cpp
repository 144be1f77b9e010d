/*
 * Runs a KP4DomainModel on a real repository folder and SQLite file, and checks what it leaves in
 * the rows, on disk and in the log. The fixture builds the model first, empties the application
 * table and then hooks the model's connections, so that a test can see the SQL that ran or have
 * reads of one table refused. Test data comes from MakeApplication, which gives the same UUID,
 * versions and files at each call, so a second save has to meet the rows of the first. Row counts
 * are taken with the sqlite3 command-line tool, outside the model and its hooks.
 */
#include "SoftwareUpdate/Repository/KP4DomainModel.h"
#include "SoftwareUpdate/Repository/DeviceRoots.h"
#include "SoftwareUpdate/Repository/PackageChecks.h"
#include "RepositoryFixture.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

#include <boost/make_shared.hpp>
#include <boost/uuid/string_generator.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace fs = std::filesystem;

namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {
namespace {

const char kUuid[] = "6f1c2b3a-0000-4000-8000-00000000abcd";

// Tests steer the model through two members: they read the SQL texts collected in statements, and
// they put a table name in refusedTable to make reads of that table fail. Both are reached by
// pointer from the SQLite callbacks, so a change to refusedTable takes effect without setting the
// hook again.
class KP4DomainModelTest : public RepositoryTest::DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    // Building the model prepares the database file, so this has to come before the DELETE below,
    // which works on that file.
    model = std::make_unique<KP4DomainModel>(&GetInternalRepositoryDirectory, &GetCardRepositoryDirectory);
    // The tests count their own records: the applications the template brings are dropped.
    std::string ignored;
    Shell("sqlite3 '" + (Repository() / "Application.db3").string() + "' 'DELETE FROM Application'", &ignored);
    // SQLite keeps trace and authorizer callbacks per connection, and the model opens a new
    // connection for each statement, so they are installed from a hook instead of once. The hook
    // is set after the model is built, so the statements of its start-up are not in the list.
    model->GetDatabase().SetConnectionHook([this](uorm::sqlite::DbWrapper& connection) {
      sqlite3_trace_v2(connection.Handle(), SQLITE_TRACE_STMT, &KP4DomainModelTest::Trace, &statements);
      sqlite3_set_authorizer(connection.Handle(), &KP4DomainModelTest::Refuse, &refusedTable);
    });
  }

  // While set, every statement that reads the named table is refused, as a busy or damaged file
  // refuses it; statements that only write are let through.
  static int Refuse(void* context, int action, const char* table, const char*, const char*, const char*) {
    const std::string& refused = *static_cast<const std::string*>(context);
    // SQLITE_DENY makes the preparation of the whole statement fail with an error; SQLITE_IGNORE
    // would let it run and read NULL instead. Once a test has called refusedTable.clear(), no
    // table name matches and every read passes.
    return action == SQLITE_READ && table != nullptr && refused == table ? SQLITE_DENY : SQLITE_OK;
  }

  // For SQLITE_TRACE_STMT the third argument is the prepared statement, and the callback fires
  // when that statement starts to run. sqlite3_sql gives its text with the ? placeholders and
  // without the bound values, so the texts can be compared whatever data is stored.
  static int Trace(unsigned, void* context, void* statement, void*) {
    static_cast<std::vector<std::string>*>(context)->push_back(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
    return 0;
  }

  // Compares whole texts, so column order, brackets and spacing all count:
  // "where[Application].[ID]=?" has to be written without a space after "where" to match.
  bool Prepared(const std::string& text) const {
    return std::find(statements.begin(), statements.end(), text) != statements.end();
  }

  // The query runs in a separate sqlite3 process, so it is neither recorded in statements nor
  // stopped by refusedTable. The output keeps its line end, which is why callers compare with
  // "1\n" and not "1".
  std::string Count(const char* table) const {
    std::string out;
    Shell("sqlite3 '" + (Repository() / "Application.db3").string() + "' 'SELECT count(*) FROM " + table + "'", &out);
    return out;
  }

  // A part stored in the repository's own folder, with real files and their digests.
  boost::shared_ptr<ApplicationPart> MakePart(const Util::CVersion& version, int files) {
    auto part = boost::make_shared<ApplicationPart>(version, 100);
    for (int i = 0; i < files; ++i) {
      const std::wstring name = L"file" + std::to_wstring(i) + L".bin";
      Util::FileSystem::File location(
          KP4DomainModel::PartFolder(GetInternalRepositoryDirectory(), Id(), version), name);
      Write(Util::ToHostPathUtf8(location.GetFullPath()), "contents " + std::to_string(i));
      // Holds 32 hex digits and the ending zero. It starts zeroed because CalculateFileMd5 leaves
      // the buffer as it was when the file cannot be read.
      char md5[33] = {0};
      CalculateFileMd5(Util::ToHostPathUtf8(location.GetFullPath()).c_str(), md5);
      // The 10 is the length of "contents 0". It fits as long as the index has one digit, so files
      // should not go above 10.
      auto file = boost::make_shared<ApplicationPartFile>(Util::WideToUtf8(name), md5, 10);
      file->SetFile(location);
      file->SetAvailability(FileAvailability::Available);
      part->AddFile(file);
    }
    return part;
  }

  static boost::uuids::uuid Id() { return boost::uuids::string_generator()(std::string(kUuid)); }

  // Each call makes new objects that carry no trace of an earlier save, and writes the files to
  // disk again. Saving the result of a second call therefore tests whether the model recognises
  // stored rows by UUID, version and file. The two parts hold 2 + 1 = 3 files, the number the row
  // counts start from.
  Application MakeApplication() {
    Application application;
    application.SetName("GeoData");
    application.SetUUID(Id());
    application.AddPart(MakePart(Util::CVersion(1, 0, 0, 0), 2));
    application.AddPart(MakePart(Util::CVersion(1, 1, 0, 0), 1));
    return application;
  }

  std::unique_ptr<KP4DomainModel> model;
  std::vector<std::string> statements;
  std::string refusedTable;
};

TEST_F(KP4DomainModelTest, SaveInsertsOnceAndUpdatesInPlaceWithTheStatementsOfTheMapping) {
  Application application = MakeApplication();
  ASSERT_TRUE(model->SaveApplication(application));
  EXPECT_GT(application.GetID(), 0);
  // Saving writes the new IDs back into the caller's objects. Parents have to be stored before
  // their children, because a part row carries the application's ID and a file row the part's.
  for (const auto& entry : application.GetParts()) {
    EXPECT_EQ(entry.second->GetApplicationID(), application.GetID());
    for (const auto& file : entry.second->GetFiles()) EXPECT_EQ(file->GetApplicationPartID(), entry.second->GetID());
  }
  // The column lists are in alphabetical order, and the inserts leave out ID because the row gets
  // it from the database. The updates further down do list ID among the columns.
  EXPECT_TRUE(Prepared("insert into [Application]([ModificationTs], [Name], [UUID]) values (?, ?, ?)"));
  EXPECT_TRUE(Prepared("insert into [ApplicationPart]([ApplicationID], [Build], [ExternalFileSystem], [Maintenance], "
                       "[Major], [Minor], [ModificationTs], [Size], [UnpackedSize]) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  EXPECT_TRUE(Prepared("insert into [ApplicationPartFile]([ApplicationPartID], [Availability], [Device], [FilePath], "
                       "[MD5], [ModificationTs], [PackageSubPath], [Size]) values (?, ?, ?, ?, ?, ?, ?, ?)"));
  // This is the lookup made before storing: its result decides between insert and update.
  EXPECT_TRUE(Prepared("SELECT [Application].[ID], [Application].[ModificationTs], [Application].[Name], "
                       "[Application].[UUID] from [Application] where [Application].[UUID]=?"));

  // Without this the list would still hold the first save's statements, and the checks below could
  // not tell which save ran the updates.
  statements.clear();
  Application again = MakeApplication();
  ASSERT_TRUE(model->SaveApplication(again));
  EXPECT_EQ(again.GetID(), application.GetID());
  EXPECT_EQ(Count("Application"), "1\n");
  EXPECT_EQ(Count("ApplicationPart"), "2\n");
  EXPECT_EQ(Count("ApplicationPartFile"), "3\n");
  EXPECT_TRUE(Prepared("update [Application] set [ID]=?, [ModificationTs]=?, [Name]=?, [UUID]=? "
                       "where[Application].[ID]=?"));
  EXPECT_TRUE(Prepared("update [ApplicationPart] set [ApplicationID]=?, [Build]=?, [ExternalFileSystem]=?, [ID]=?, "
                       "[Maintenance]=?, [Major]=?, [Minor]=?, [ModificationTs]=?, [Size]=?, [UnpackedSize]=? "
                       "where[ApplicationPart].[ID]=?"));
  EXPECT_TRUE(Prepared("update [ApplicationPartFile] set [ApplicationPartID]=?, [Availability]=?, [Device]=?, "
                       "[FilePath]=?, [ID]=?, [MD5]=?, [ModificationTs]=?, [PackageSubPath]=?, [Size]=? "
                       "where[ApplicationPartFile].[ID]=?"));
}

// Every statement has a connection of its own, opened for it: a connection is not held open
// across another statement's.
TEST_F(KP4DomainModelTest, EachStatementOpensItsOwnConnection) {
  // opened lists the connection handles in the order of opening, and run notes for each statement
  // which opening it belongs to, counted from 1.
  struct Trail {
    std::vector<sqlite3*> opened;
    std::vector<std::pair<std::size_t, std::string>> run;  // (opening's index, statement)
  } trail;
  model->GetDatabase().SetConnectionHook([&trail](uorm::sqlite::DbWrapper& connection) {
    trail.opened.push_back(connection.Handle());
    // SQLite takes a plain function pointer here, so the lambda captures nothing and reaches trail
    // through the context argument.
    sqlite3_trace_v2(
        connection.Handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* context, void* statement, void*) {
          Trail& t = *static_cast<Trail*>(context);
          sqlite3* db = sqlite3_db_handle(static_cast<sqlite3_stmt*>(statement));
          // The search goes from the newest opening back, because a closed connection's address
          // can be handed out again. With handles A, B, A opened, a statement on A gets index 3,
          // the live one, and not 1. Index 0 would mean a connection that the hook did not see.
          std::size_t index = t.opened.size();
          while (index > 0 && t.opened[index - 1] != db) --index;
          t.run.emplace_back(index, sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
          return 0;
        },
        &trail);
  });
  Application application = MakeApplication();
  ASSERT_TRUE(model->SaveApplication(application));
  std::vector<std::size_t> order;
  for (const auto& entry : trail.run) order.push_back(entry.first);
  // The sequence 1, 2, 3 passes, while 1, 2, 1 would show the first connection still in use after
  // the second was opened.
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "a statement ran on a connection opened before another's";
  EXPECT_EQ(trail.opened.size(), trail.run.size());

  trail = Trail();
  model->RemoveApplicationPart(*application.GetParts().begin()->second);
  ASSERT_EQ(trail.run.size(), 3u) << "two files and the part";
  EXPECT_EQ(trail.opened.size(), 3u);
}

TEST_F(KP4DomainModelTest, ReadsBackByEveryUuidSpellingAndReportsUnknownOnes) {
  Application application = MakeApplication();
  ASSERT_TRUE(model->SaveApplication(application));
  // The spellings are with hyphens, in braces with upper-case digits, and as 32 bare digits. All
  // three have to lead to the same row.
  for (const wchar_t* text : {L"6f1c2b3a-0000-4000-8000-00000000abcd", L"{6F1C2B3A-0000-4000-8000-00000000ABCD}",
                              L"6f1c2b3a000040008000" L"00000000abcd"}) {
    auto read = model->GetApplication(std::wstring(text));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetName(), "GeoData");
    ASSERT_EQ(read->GetParts().size(), 2u);
    EXPECT_EQ(read->GetNewestPart()->GetVersion(), Util::CVersion(1, 1, 0, 0));
    // The first entry of the map is the oldest version, 1.0.0.0. MakePart sets the availability of
    // its files but no device, so Nand is what a file in the internal repository reads as without
    // further setting.
    const auto& file = read->GetParts().begin()->second->GetFiles().front();
    EXPECT_EQ(file->GetAvailability(), FileAvailability::Available);
    EXPECT_EQ(file->GetDevice(), StorageDevice::Nand);
  }
  // A well-formed identifier with no row gives null, while text that is no identifier throws.
  // Callers that pass text have to be ready for both.
  EXPECT_EQ(model->GetApplication(boost::uuids::uuid{}), nullptr);
  EXPECT_THROW(model->GetApplication(std::wstring(L"not-a-uuid")), std::runtime_error);
  EXPECT_EQ(model->GetApplications().size(), 1u);
}

TEST_F(KP4DomainModelTest, RemovingAPartRemovesOnlyItsOwnFolder) {
  Application application = MakeApplication();
  // The second part's files lie outside the repository, as parts copied from a card do.
  auto outside = boost::make_shared<ApplicationPart>(Util::CVersion(2, 0, 0, 0), 1);
  Write(Nand() / "Packages" / "package.xml", "user's own package");
  auto file = boost::make_shared<ApplicationPartFile>("package.xml", "", 1);
  file->SetFile(Util::FileSystem::File(GetInternalRootDirectory(), L"Packages/package.xml"));
  outside->AddFile(file);
  application.AddPart(outside);
  ASSERT_TRUE(model->SaveApplication(application));

  {
    TestSupport::LogCapture log;
    model->RemoveApplicationPart(*outside);
    // The line end follows the label directly, so the directory in the message is empty: for files
    // outside the repository there is no folder to remove, and only the rows go.
    EXPECT_NE(log.Text().find(L"KP4DomainModel::RemoveApplicationPart[directory]:\n"), std::wstring::npos)
        << Util::WideToUtf8(log.Text());
  }
  EXPECT_TRUE(fs::exists(Nand() / "Packages" / "package.xml"));
  auto first = application.GetParts().begin()->second;
  TestSupport::LogCapture log;
  model->RemoveApplicationPart(*first);
  // For a part inside the repository the same message carries the folder of its first file. The
  // pointer kept in first outlives the removal, so that path can still be read here.
  EXPECT_NE(log.Text().find(L"KP4DomainModel::RemoveApplicationPart[directory]:" +
                            first->GetFiles().front()->GetFile().GetDirectory().GetPath() + L"\n"),
            std::wstring::npos)
      << Util::WideToUtf8(log.Text());
  EXPECT_FALSE(fs::exists(Repository() / kUuid / "1.0.0.0"));
  EXPECT_TRUE(fs::exists(Repository() / kUuid / "1.1.0.0" / "file0.bin"));
  EXPECT_EQ(Count("ApplicationPart"), "1\n");
  EXPECT_EQ(Count("ApplicationPartFile"), "1\n");
  EXPECT_EQ(Count("Application"), "1\n");

  // A part without files: only its row goes, no folder.
  auto empty = boost::make_shared<ApplicationPart>(Util::CVersion(3, 0, 0, 0), 1);
  Application holder;
  holder.SetName("GeoData");
  holder.SetUUID(Id());
  holder.AddPart(empty);
  ASSERT_TRUE(model->SaveApplication(holder));
  ASSERT_EQ(Count("ApplicationPart"), "2\n");
  Write(Repository() / kUuid / "3.0.0.0" / "left.bin", "left");
  model->RemoveApplicationPart(*empty);
  EXPECT_TRUE(fs::exists(Repository() / kUuid / "3.0.0.0" / "left.bin"));
  EXPECT_EQ(Count("ApplicationPart"), "1\n");
}

// The part's folder is the folder of its first file: a part whose files were recorded in another
// part's folder takes that folder, and the other part's files, with it.
TEST_F(KP4DomainModelTest, RemovingAPartRemovesTheFolderOfItsFirstFile) {
  Application application = MakeApplication();
  auto borrowed = boost::make_shared<ApplicationPart>(Util::CVersion(4, 0, 0, 0), 1);
  Write(Repository() / kUuid / "1.0.0.0" / "other.bin", "other");
  auto file = boost::make_shared<ApplicationPartFile>("other.bin", "", 5);
  file->SetFile(Util::FileSystem::File(KP4DomainModel::PartFolder(GetInternalRepositoryDirectory(), Id(),
                                                                  Util::CVersion(1, 0, 0, 0)),
                                       L"other.bin"));
  borrowed->AddFile(file);
  application.AddPart(borrowed);
  ASSERT_TRUE(model->SaveApplication(application));
  model->RemoveApplicationPart(*borrowed);
  EXPECT_FALSE(fs::exists(Repository() / kUuid / "1.0.0.0"));
  EXPECT_TRUE(fs::exists(Repository() / kUuid / "1.1.0.0" / "file0.bin"));
  EXPECT_TRUE(fs::exists(Repository() / "Application.db3"));
  EXPECT_EQ(Count("ApplicationPart"), "2\n");
}

// The part's folder goes with its files, but an empty file stays where it is, and so does the
// folder that holds it.
TEST_F(KP4DomainModelTest, RemovingAPartLeavesItsEmptyFiles) {
  Application application = MakeApplication();
  ASSERT_TRUE(model->SaveApplication(application));
  const fs::path folder = Repository() / kUuid / "1.0.0.0";
  // No row records the files written here, so what becomes of them shows that the removal works
  // through the folder's contents and not through the list of recorded files.
  Write(folder / "sub" / "empty.bin", "");
  Write(folder / "sub" / "full.bin", "full");
  Write(folder / "other" / "more.bin", "more");
  model->RemoveApplicationPart(*application.GetParts().begin()->second);
  EXPECT_TRUE(fs::exists(folder / "sub" / "empty.bin"));
  EXPECT_FALSE(fs::exists(folder / "sub" / "full.bin"));
  EXPECT_TRUE(fs::exists(folder / "sub")) << "a folder holding an empty file stays";
}

TEST_F(KP4DomainModelTest, CheckRepositoryKeepsVouchedFilesAndDropsDamagedParts) {
  // With a card present the clean-up covers the card's repository folder too, which the stray file
  // written there below relies on.
  SetCard(true);
  Application application = MakeApplication();
  ASSERT_TRUE(model->SaveApplication(application));
  Write(Repository() / "stray.bin", "stray");
  Write(Repository() / "empty.bin", "");
  Write(Card() / "YQ Data" / "UpdateService" / "card-stray.bin", "stray");
  // One byte of the second file of the first part changes; its first file lies elsewhere in the
  // repository: the part's folder is that file's, which goes with the part, and the damaged file
  // is then vouched for by no row.
  auto first = application.GetParts().begin()->second;
  const Util::FileSystem::File moved(GetInternalRepositoryDirectory(), L"elsewhere/file0.bin");
  fs::create_directories(Repository() / "elsewhere");
  fs::rename(Repository() / kUuid / "1.0.0.0" / "file0.bin", Repository() / "elsewhere" / "file0.bin");
  // Moving the file on disk is not enough: the new location has to be saved as well, so that the
  // row names "elsewhere" when the clean-up reads it.
  first->GetFiles().front()->SetFile(moved);
  ASSERT_TRUE(model->SaveApplication(application));
  // "contents X" is as long as "contents 1", so only the digest can reveal the change, not the
  // size.
  Write(Repository() / kUuid / "1.0.0.0" / "file1.bin", "contents X");
  model->CheckRepository();
  EXPECT_FALSE(fs::exists(Repository() / "elsewhere"));
  EXPECT_FALSE(fs::exists(Repository() / kUuid / "1.0.0.0" / "file1.bin"));
  EXPECT_TRUE(fs::exists(Repository() / "Application.db3"));
  EXPECT_FALSE(fs::exists(Repository() / "stray.bin"));
  EXPECT_TRUE(fs::exists(Repository() / "empty.bin")) << "empty files are left in place";
  EXPECT_FALSE(fs::exists(Card() / "YQ Data" / "UpdateService" / "card-stray.bin"));
  EXPECT_TRUE(fs::exists(Repository() / kUuid / "1.1.0.0" / "file0.bin"));
  // One damaged file costs the whole part, including its intact file. The application itself
  // remains, with version 1.1.0.0.
  EXPECT_EQ(model->GetApplication(Id())->GetParts().size(), 1u);
  // A second run over the cleaned repository has to find nothing more to remove.
  model->CheckRepository();
  EXPECT_TRUE(fs::exists(Repository() / kUuid / "1.1.0.0" / "file0.bin"));
  std::string integrity;
  Shell("sqlite3 '" + (Repository() / "Application.db3").string() + "' 'PRAGMA integrity_check'", &integrity);
  EXPECT_EQ(integrity, "ok\n");
}

// A file changed by another tool reads as the mapping says: a blob that is no identifier is the
// nil one, a number in a text column its decimal text, a device name in another case no device,
// and texts keep every byte.
TEST_F(KP4DomainModelTest, ValuesOfAnotherKindReadAsTheMappingSays) {
  Application application = MakeApplication();
  ASSERT_TRUE(model->SaveApplication(application));
  std::string ignored;
  // The blob has 15 bytes, one fewer than an identifier's 16. The bytes 610062 are "a", a zero
  // byte and "b", so a reader that stopped at the zero would return only "a".
  Shell("sqlite3 '" + (Repository() / "Application.db3").string() +
            "' \"UPDATE Application SET UUID=x'00112233445566778899aabbccddee', ModificationTs=-1;"
            " UPDATE ApplicationPart SET ExternalFileSystem=42; UPDATE ApplicationPartFile SET Device='sdcard',"
            " PackageSubPath=CAST(x'610062' AS TEXT)\"",
        &ignored);
  // The rows are fetched as a list, since the changed blob no longer matches the UUID that a
  // lookup would ask for.
  const auto applications = model->GetApplications();
  ASSERT_EQ(applications.size(), 1u);
  EXPECT_TRUE(applications[0]->GetUUID().is_nil());
  EXPECT_EQ(applications[0]->GetModificationTs().seconds, -1);
  const ApplicationPart& part = *applications[0]->GetNewestPart();
  EXPECT_EQ(part.GetExternalFileSystem(), "42");
  ASSERT_EQ(part.GetFiles().size(), 1u);
  EXPECT_EQ(part.GetFiles().front()->GetDevice(), StorageDevice::Nand);
  // The length is given because building the string from the literal alone would end at the zero
  // byte.
  EXPECT_EQ(part.GetFiles().front()->GetPackageSubPath(), std::string("a\0b", 3));
}

// A file written by another tool may hold NULL where the program never writes one. The lookup
// before storing still finds the row (it takes the row's other columns, its ID among them), so
// storing again updates it instead of adding a second copy.
TEST_F(KP4DomainModelTest, ALookupFindsARowThatHoldsANull) {
  Application application = MakeApplication();
  ASSERT_TRUE(model->SaveApplication(application));
  const std::string applications = Count("Application"), parts = Count("ApplicationPart"),
                    files = Count("ApplicationPartFile");
  // INSERT ... SELECT * pairs columns by position, so each CREATE TABLE in the script has to list
  // its columns in the order of the table it replaces. A change to the order in the database
  // template has to be repeated here, or values end up in the wrong columns.
  std::string ignored;
  // The same tables without NOT NULL, each row holding a NULL in a column read before its ID
  // (or, for Application, whose ID comes first, after it).
  Shell("sqlite3 '" + (Repository() / "Application.db3").string() +
            "' \"BEGIN;"
            " ALTER TABLE Application RENAME TO A0; CREATE TABLE [Application] ([ID] INTEGER PRIMARY KEY, [Name] TEXT,"
            " [UUID] BLOB, [ModificationTs] INTEGER); INSERT INTO Application SELECT * FROM A0; DROP TABLE A0;"
            " ALTER TABLE ApplicationPart RENAME TO P0; CREATE TABLE [ApplicationPart] ([ID] INTEGER PRIMARY KEY,"
            " [ApplicationID] INTEGER, [ExternalFileSystem] TEXT, [Major] INTEGER, [Minor] INTEGER, [Maintenance] INTEGER,"
            " [Build] INTEGER, [Size] INTEGER, [UnpackedSize] INTEGER, [ModificationTs] INTEGER);"
            " INSERT INTO ApplicationPart SELECT * FROM P0; DROP TABLE P0;"
            " ALTER TABLE ApplicationPartFile RENAME TO F0; CREATE TABLE [ApplicationPartFile] ([ID] INTEGER PRIMARY KEY,"
            " [ApplicationPartID] INTEGER, [FilePath] TEXT, [PackageSubPath] TEXT, [Device] TEXT, [Availability] TEXT,"
            " [MD5] TEXT, [Size] INTEGER, [ModificationTs] INTEGER);"
            " INSERT INTO ApplicationPartFile SELECT * FROM F0; DROP TABLE F0;"
            " UPDATE Application SET ModificationTs=NULL; UPDATE ApplicationPart SET ExternalFileSystem=NULL;"
            " UPDATE ApplicationPartFile SET FilePath=NULL; COMMIT;\"",
        &ignored);
  // Checks the preparation: the rebuilt table holds as many rows as before, so a difference found
  // further down comes from the save.
  ASSERT_EQ(Count("ApplicationPartFile"), files);
  // If the lookup missed the application's row, a second copy would be stored and the counts would
  // become 2, 4 and 6 instead of 1, 2 and 3.
  Application again = MakeApplication();
  EXPECT_TRUE(model->SaveApplication(again));
  EXPECT_EQ(Count("Application"), applications);
  EXPECT_EQ(Count("ApplicationPart"), parts);
  EXPECT_EQ(Count("ApplicationPartFile"), files);
}

TEST_F(KP4DomainModelTest, ASelectThatCannotRunIsNotTakenForAnEmptyTable) {
  SetCard(true);
  Application application = MakeApplication();
  ASSERT_TRUE(model->SaveApplication(application));

  // The lookup before storing fails: storing stops rather than adding a second copy, and the
  // model's log stays as the lines it always writes.
  TestSupport::LogCapture log;
  refusedTable = "Application";
  Application again = MakeApplication();
  EXPECT_FALSE(model->SaveApplication(again));
  // Now the application can be looked up and the refusal comes only at the file rows. The save has
  // to report failure from that depth as well, and the file count has to stay at 3.
  refusedTable = "ApplicationPartFile";
  EXPECT_FALSE(model->SaveApplication(again));
  refusedTable.clear();
  EXPECT_EQ(Count("Application"), "1\n");
  EXPECT_EQ(Count("ApplicationPartFile"), "3\n");
  EXPECT_EQ(log.Text().find(L"failed"), std::wstring::npos) << Util::WideToUtf8(log.Text());

  // The clean-up cannot see the recorded files: it removes nothing, strays included.
  for (const char* table : {"Application", "ApplicationPart", "ApplicationPartFile"}) {
    // Names the refused table in the message of a failing check, as the three rounds share the
    // same lines.
    SCOPED_TRACE(table);
    Write(Repository() / "stray.bin", "stray");
    // Each table is refused in turn because a file is vouched for only through all three: if one
    // cannot be read, every recorded file would look like a stray and be deleted.
    refusedTable = table;
    TestSupport::LogCapture quiet;
    model->CheckRepository();
    refusedTable.clear();
    EXPECT_EQ(quiet.Text(), L"") << "nothing checked, nothing removed, nothing to say";
    EXPECT_TRUE(fs::exists(Repository() / "stray.bin"));
    EXPECT_TRUE(fs::exists(Repository() / kUuid / "1.0.0.0" / "file0.bin"));
    EXPECT_TRUE(fs::exists(Repository() / kUuid / "1.1.0.0" / "file0.bin"));
  }
  // The counter-check: with nothing refused the same stray file goes, so it was the refusal that
  // kept it in the rounds above.
  model->CheckRepository();
  EXPECT_FALSE(fs::exists(Repository() / "stray.bin"));
  EXPECT_TRUE(fs::exists(Repository() / kUuid / "1.1.0.0" / "file0.bin"));
}

TEST_F(KP4DomainModelTest, APartWhoseFilesCannotBeReadSaysSo) {
  Application application = MakeApplication();
  ASSERT_TRUE(model->SaveApplication(application));
  refusedTable = "ApplicationPartFile";
  const auto unread = model->GetApplication(Id());
  refusedTable.clear();
  ASSERT_TRUE(unread);
  ASSERT_EQ(unread->GetParts().size(), 2u);
  for (const auto& part : unread->GetParts()) {
    EXPECT_TRUE(part.second->GetFiles().empty());
    // An empty file list alone could also mean a part that has no files. AreFilesRead tells the
    // two apart, and a clone has to carry the same answer, or a copy would pass for a part without
    // files.
    EXPECT_FALSE(part.second->AreFilesRead());
    EXPECT_FALSE(part.second->Clone()->AreFilesRead());
  }
  const auto read = model->GetApplication(Id());
  ASSERT_TRUE(read);
  for (const auto& part : read->GetParts()) EXPECT_TRUE(part.second->AreFilesRead());
}

// The file is prepared once, when the model is built: a clean-up while it lives works on the
// file as it is, and only the next model replaces a file of another version.
TEST_F(KP4DomainModelTest, TheStartUpCheckRunsWhenTheModelIsBuilt) {
  Application application = MakeApplication();
  ASSERT_TRUE(model->SaveApplication(application));
  std::string ignored;
  // Gives the file another version number behind the living model's back. The rows stay readable,
  // so the next two checks still find the application and its files.
  Shell("sqlite3 '" + (Repository() / "Application.db3").string() + "' 'UPDATE Version SET Version=8'", &ignored);
  model->CheckRepository();
  EXPECT_EQ(model->GetApplications().size(), 1u);
  EXPECT_TRUE(fs::exists(Repository() / kUuid / "1.0.0.0" / "file0.bin"));
  // The new model is fully built before the assignment destroys the old one, so both exist for a
  // moment. The fixture's hook is not set on the new one.
  model = std::make_unique<KP4DomainModel>(&GetInternalRepositoryDirectory, &GetCardRepositoryDirectory);
  EXPECT_EQ(model->GetDatabase().GetOutcome(), ApplicationDataBase::Outcome::Recreated);
  EXPECT_EQ(model->GetApplication(Util::Utf8ToWide(kUuid)), nullptr) << "only the template's applications";
  EXPECT_FALSE(fs::exists(Repository() / kUuid / "1.0.0.0" / "file0.bin")) << "the old layout's files went with it";
}

TEST_F(KP4DomainModelTest, WithoutADatabaseNothingIsFoundAndNothingIsSaved) {
  model.reset();
  // The program folder is pointed at a path that does not exist, so there is no template to make a
  // database from. The roots have to be reloaded before the model is built for the new value to
  // count.
  setenv("YQ_PROGRAM_DIR", (root / "no-program").c_str(), 1);
  Util::ReloadFolderRoots();
  std::error_code ignored;
  // The overload with an error code is used so that a failing removal does not throw.
  fs::remove_all(Nand() / "YQ Data", ignored);
  KP4DomainModel empty(&GetInternalRepositoryDirectory, &GetCardRepositoryDirectory);
  // This writes the part files again below the folder just removed, so files exist on disk while
  // the database does not.
  Application application = MakeApplication();
  EXPECT_FALSE(empty.SaveApplication(application));
  EXPECT_EQ(empty.GetApplication(Id()), nullptr);
  EXPECT_TRUE(empty.GetApplications().empty());
  // Neither call returns a result to check; the test passes if they come back without throwing or
  // crashing.
  empty.RemoveApplicationPart(*application.GetNewestPart());
  empty.CheckRepository();
}

}  // namespace
}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom
