// "Code.db3": its creation script, the shared connection, the storage's reads and writes, and
// files that are missing, lack the table or are not databases.

#include "MapTableMapping/Code/CodeStorage.h"
#include "MapDatabase/tests/TestSupport.h"
#include "Orm/tests/TestSupport.h"
#include "Shell.h"
#include "Utils/Logging/DebugOutput.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

#include <gtest/gtest.h>

#include <boost/uuid/random_generator.hpp>

#include <cstdlib>
#include <fstream>
#include <thread>
#include <type_traits>

namespace MapTableMappingTest {
namespace {

// Each call draws a new random UUID, so two codes made with the same name differ in their key and
// can collide only through the name. The number may repeat freely: most tests leave it at 1.
boost::shared_ptr<_CodeNS_::Code> NewCode(const std::string& name, std::int64_t number = 1) {
  auto code = boost::make_shared<_CodeNS_::Code>();
  code->SetUuid(boost::uuids::random_generator()());
  code->SetName(name);
  code->SetNumber(number);
  return code;
}

// The data directory is a process-wide setting, so each test points it at its own temporary folder
// and TearDown clears it again. TearDown runs before the members are destroyed, so the setting is
// cleared while the folder still exists.
class CodeFile : public ::testing::Test {
 protected:
  void SetUp() override { CodeDB::SetDataDirectory(temp.Wide()); }
  void TearDown() override { CodeDB::SetDataDirectory(L""); }
  std::filesystem::path File() const { return temp.Path() / "Code.db3"; }
  // Queries the file from a separate process, a reader independent of the storage, so it sees only
  // what has reached the file. The path is quoted here; the arguments must bring their own shell
  // quoting.
  std::string Sqlite(const std::string& arguments) { return Shell("sqlite3 '" + File().string() + "' " + arguments); }

  MapsDbTest::TempFolder temp;
  _CodeNS_::CodeStorage storage;
};

TEST_F(CodeFile, FirstUseMakesTheFileWithItsExactScriptAndASecondOpenRunsNone) {
  EXPECT_TRUE(storage.SelectAll().empty());
  ASSERT_TRUE(std::filesystem::exists(File()));
  std::string script;
  for (const std::wstring& statement : CodeDB::CodeDatabaseScript()) {
    // Narrowing character by character keeps the text only while the script is plain ASCII. The
    // newline is added because .schema ends each statement with one.
    script += std::string(statement.begin(), statement.end()) + "\n";
  }
  EXPECT_EQ(script, Sqlite(".schema"));
  EXPECT_EQ("ok\n", Sqlite("'PRAGMA integrity_check'"));

  ASSERT_TRUE(storage.Insert(NewCode("TREE")));
  // Without the close, the next read would go through the connection already open and the
  // unchanged write time would say nothing about a second open.
  CodeDB::CloseCodeDatabase();
  const auto before = std::filesystem::last_write_time(File());
  ASSERT_EQ(1u, storage.SelectAll().size());
  EXPECT_EQ(before, std::filesystem::last_write_time(File()));
  EXPECT_EQ(1, storage.Count());
  for (const auto& entry : std::filesystem::directory_iterator(temp.Path())) {
    EXPECT_EQ("Code.db3", entry.path().filename().string()) << "no staging file stays behind";
  }
}

TEST_F(CodeFile, WithoutAFolderNamedTheFileIsTheDataFoldersOwn) {
  CodeDB::SetDataDirectory(L"");
  const char* const before = std::getenv("YQ_DATA_DIR");
  // The value is copied because setenv may invalidate the pointer getenv returned; afterwards the
  // pointer only tells whether the variable was set at all.
  const std::string kept = before ? before : "";
  ::setenv("YQ_DATA_DIR", (temp.Path() / "data").string().c_str(), 1);
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
  // These checks are EXPECT and not ASSERT on purpose: an ASSERT would leave the test before the
  // environment variable is put back, and later tests in the process would work in this folder.
  EXPECT_TRUE(CodeDB::OpenCodeDatabase());
  EXPECT_TRUE(std::filesystem::is_regular_file(temp.Path() / "data" / "Code.db3"));
  CodeDB::SetDataDirectory(L"");
  if (before) ::setenv("YQ_DATA_DIR", kept.c_str(), 1); else ::unsetenv("YQ_DATA_DIR");
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
}

// The record's operations are those the table binds: a code that answers its own identifier and
// first attribute name is stored with them.
class OwnAnswers : public _CodeNS_::Code {
 public:
  const boost::uuids::uuid& GetUUID() const override { return id; }
  const std::string& GetAttribute_Name_1() const override { return attribute; }
  // The thirteen bytes not given are zero. The first three print as 010203 in hex, which are the
  // six characters the query below cuts out.
  boost::uuids::uuid id{{1, 2, 3}};
  std::string attribute = "height";
};

TEST_F(CodeFile, TheTableReadsTheRecordThroughItsColumnNamedOperations) {
  auto code = boost::make_shared<OwnAnswers>();
  code->SetName("POLE");
  ASSERT_TRUE(storage.Insert(code));
  CodeDB::CloseCodeDatabase();
  EXPECT_EQ("010203|height\n", Sqlite("\"SELECT substr(hex(UUID), 1, 6) || '|' || Attribute_Name_1 FROM Code\""));
}

TEST_F(CodeFile, DuplicateNameIsRefusedAndReported) {
  ASSERT_TRUE(storage.Insert(NewCode("FENCE", 4)));
  // The second code has its own UUID and another number, so the name alone causes the refusal. The
  // number read back is still 4, which shows that the first row was not overwritten.
  EXPECT_FALSE(storage.Insert(NewCode("FENCE", 5)));
  const auto codes = storage.SelectAll();
  ASSERT_EQ(1u, codes.size());
  EXPECT_EQ(4, codes[0]->GetNumber());

  // This is -1099511627776, far outside 32 bits, so a narrowing anywhere between setter, column
  // and getter would change it.
  codes[0]->SetNumber(-(std::int64_t(1) << 40));
  codes[0]->SetAttrValue5("v5");
  ASSERT_EQ(1, storage.Update(codes[0]));
  EXPECT_EQ(-(std::int64_t(1) << 40), storage.SelectAll()[0]->GetNumber());
  EXPECT_EQ("v5", storage.SelectAll()[0]->GetAttrValue5());
  ASSERT_EQ(1, storage.Delete(codes[0]));
  EXPECT_EQ(0, storage.Count());
  // A code nobody stored: the statements run, report 1 and change nothing.
  static_assert(std::is_same<int, decltype(storage.Update(nullptr))>::value, "callers count on 1 and 0");
  // The operand of decltype is never evaluated: nothing is created for the empty path, and the
  // null record above is never passed. Only the return types are checked, at compile time.
  static_assert(std::is_same<void, decltype(CodeDB::CreateCodeDatabase(L""))>::value, "the creation reports nothing");
  static_assert(std::is_same<void (CodeDB::Code::detail::table_info::*)(), decltype(&CodeDB::Code::detail::table_info::DefineColumns)>::value,
                "the description is filled by DefineColumns");
  ASSERT_TRUE(storage.Insert(NewCode("KEPT", 7)));
  EXPECT_EQ(1, storage.Update(NewCode("NONE")));
  EXPECT_EQ(1, storage.Delete(NewCode("NONE")));
  ASSERT_EQ(1u, storage.SelectAll().size());
  EXPECT_EQ("KEPT", storage.SelectAll()[0]->GetName());
}

TEST_F(CodeFile, StatementTextsAreThoseOfTheCodeTable) {
  storage.SelectAll();  // makes the file
  auto db = OrmTest::OpenDb(File().string());
  // The recorder wraps a connection of the test's own and keeps the text of each statement sent
  // through it, while the storage keeps using the shared connection.
  OrmTest::RecordingConnection recorder(db);
  _CodeNS_::Code code;
  ASSERT_TRUE(CodeDB::Code::Insert(recorder, code));
  // A new code stores sixteen zero bytes and empty texts, never NULL.
  EXPECT_EQ("blob|16\n", Sqlite("'SELECT typeof(UUID), length(UUID) FROM Code'"));
  EXPECT_EQ("text|0\n", Sqlite("'SELECT typeof(Symbol), length(Symbol) FROM Code'"));
  EXPECT_EQ(1, CodeDB::Code::Update(recorder, code));
  EXPECT_EQ(1, CodeDB::Code::Delete(recorder, code));
  // The table's update and delete count 1 or 0, as the storage hands them on.
  static_assert(std::is_same<int, decltype(CodeDB::Code::UpdateByKey(recorder, code, *CodeDB::Code::MakeInterfaceKey(code)))>::value, "");
  static_assert(std::is_same<int, decltype(CodeDB::Code::DeleteByKey(recorder, *CodeDB::Code::MakeInterfaceKey(code)))>::value, "");
  const std::string columns =
      "[Attribute_Name_1], [Attribute_Name_2], [Attribute_Name_3], [Attribute_Name_4], [Attribute_Name_5], "
      "[Attribute_Value_1], [Attribute_Value_2], [Attribute_Value_3], [Attribute_Value_4], [Attribute_Value_5], "
      "[Category], [Description], [Name], [Number], [Symbol], [UUID]";
  // One text each for the insert, the update and the delete, in call order. The calls inside
  // decltype are not run, and the command-line queries go through another process, so neither adds
  // a text.
  ASSERT_EQ(3u, recorder.texts.size());
  EXPECT_EQ("insert into [Code](" + columns + ") values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            recorder.texts[0]);
  // Sixteen columns are set and the key follows as a seventeenth parameter. The missing space
  // after "where" belongs to the expected text; SQL accepts it because the bracket starts a new
  // token.
  EXPECT_EQ("update [Code] set [Attribute_Name_1]=?, [Attribute_Name_2]=?, [Attribute_Name_3]=?, "
            "[Attribute_Name_4]=?, [Attribute_Name_5]=?, [Attribute_Value_1]=?, [Attribute_Value_2]=?, "
            "[Attribute_Value_3]=?, [Attribute_Value_4]=?, [Attribute_Value_5]=?, [Category]=?, [Description]=?, "
            "[Name]=?, [Number]=?, [Symbol]=?, [UUID]=? where[Code].[UUID]=?",
            recorder.texts[1]);
  EXPECT_EQ("delete from [Code] where [Code].[UUID]=?", recorder.texts[2]);
}

TEST_F(CodeFile, SearchTakesWildcardsFromTheTextInTheOrderSqliteGives) {
  for (const char* name : {"abc", "ABd", "xab", "a_c", "a%c", "zz%", "b%", "aXc"}) ASSERT_TRUE(storage.Insert(NewCode(name)));
  auto names = [](const _CodeNS_::Codes& codes) {
    std::string joined;
    for (const auto& code : codes) joined += code->GetName() + "\n";
    return joined;
  };
  // Python's sqlite3 as an independent reading of LIKE and of ORDER BY.
  auto oracle = [&](const std::string& text) {
    // Two queries are joined: first the names that begin with the text, then those that hold it
    // only further in, each group sorted by name. For "ab" the first gives ABd and abc, the second
    // xab.
    return Shell("python3 -c \"import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); t=sys.argv[2]; "
               "q='SELECT Name FROM Code WHERE Name LIKE ? '; "
               "r=[n for (n,) in c.execute(q+'ORDER BY Name',(t+'%',))]; "
               "r+=[n for (n,) in c.execute(q+'AND Name NOT LIKE ? ORDER BY Name',('%'+t+'%',t+'%'))]; "
               "print(''.join(n+chr(10) for n in r),end='')\" '" +
               File().string() + "' '" + text + "'");
  };
  for (const std::string text : {"ab", "%", "_", "a_c", "b", ""}) {
    EXPECT_EQ(oracle(text), names(storage.SelectByName(text))) << text;
  }
  // "_" and "%" stand for any character and any run of them.
  EXPECT_EQ("a%c\naXc\na_c\nabc\n", names(storage.SelectByName("a_c")));
  // With "%" the prefix pattern becomes "%%", which every name matches, so the second group is
  // empty. The order is by byte value: capitals come before small letters, and "%" (0x25), "X"
  // (0x58), "_" (0x5F) and "b" (0x62) settle the names that begin with "a".
  EXPECT_EQ("ABd\na%c\naXc\na_c\nabc\nb%\nxab\nzz%\n", names(storage.SelectByName("%")));
  EXPECT_EQ("ABd\nabc\nxab\n", names(storage.SelectByName("ab")));
}

TEST_F(CodeFile, AFileWithoutTheTableGetsItAndAFileThatIsNoDatabaseIsLeftAlone) {
  Shell("sqlite3 '" + File().string() + "' 'CREATE TABLE Other(x)'");
  ASSERT_TRUE(storage.Insert(NewCode("A")));
  // The other table still being there shows that the Code table was added to the existing file and
  // the file was not made anew.
  EXPECT_EQ("0\n", Sqlite("'SELECT count(*) FROM Other'"));
  EXPECT_EQ(1, storage.Count());

  // The connection is closed before the file is removed; an open one could go on using the deleted
  // file, and the garbage written in its place would never be opened.
  CodeDB::CloseCodeDatabase();
  std::filesystem::remove(File());
  { std::ofstream(File().string(), std::ios::binary) << std::string(4096, 'x'); }
  EXPECT_FALSE(storage.GetDb());
  EXPECT_TRUE(storage.SelectAll().empty());
  EXPECT_FALSE(storage.Insert(NewCode("B")));
  EXPECT_EQ(4096u, std::filesystem::file_size(File()));
}

// The creation makes the file anew: one already at the path, database or not, is replaced.
TEST_F(CodeFile, CreationReplacesAFileOfThatName) {
  std::string script;
  for (const std::wstring& statement : CodeDB::CodeDatabaseScript()) script += std::string(statement.begin(), statement.end()) + "\n";
  ASSERT_TRUE(storage.Insert(NewCode("OLD")));
  CodeDB::CloseCodeDatabase();
  const std::filesystem::path other = temp.Path() / "Other.db3";
  { std::ofstream(other.string(), std::ios::binary) << std::string(4096, 'x'); }
  // The first path holds a database with one row, the second 4096 bytes of text. Both must end
  // with the same schema and an empty table.
  for (const std::filesystem::path& path : {File(), other}) {
    CodeDB::CreateCodeDatabase(path.wstring());
    EXPECT_EQ(script, Shell("sqlite3 '" + path.string() + "' .schema")) << path;
    EXPECT_EQ("0\n", Shell("sqlite3 '" + path.string() + "' 'SELECT count(*) FROM Code'")) << path;
  }
  EXPECT_EQ(0, storage.Count());
}

// The file's failures are told by the results alone: none of them writes a log line.
TEST_F(CodeFile, FailuresOfTheFileAreToldByResultsAloneAndLogNothing) {
  Util::Logger& logger = Util::Logger::Instance();
  const bool wasEnabled = logger.IsEnabled(), categoryWasOn = logger.IsCategoryEnabled(Util::LogMapsDatabase);
  const bool portWasOn = logger.HasOutput(Util::LogOutput::Port);
  // Logging, its category and the port output are all switched on first; with any of them off, an
  // empty log would prove nothing. The earlier states are kept because the logger is shared by the
  // whole process.
  logger.SetEnabled(true);
  logger.EnableCategory(Util::LogMapsDatabase, true);
  logger.SetOutput(true, Util::LogOutput::Port);
  std::wstring log;
  Util::SetDebugOutputSink([&](const std::wstring& text) { log += text; });
  // A folder that does not exist, then a file that is no database, then one without the table.
  CodeDB::SetDataDirectory((temp.Path() / "missing").wstring());
  EXPECT_FALSE(storage.Insert(NewCode("A")));
  CodeDB::SetDataDirectory(temp.Wide());
  { std::ofstream(File().string(), std::ios::binary) << std::string(4096, 'x'); }
  EXPECT_FALSE(storage.Insert(NewCode("B")));
  CodeDB::CloseCodeDatabase();
  std::filesystem::remove(File());
  Shell("sqlite3 '" + File().string() + "' 'CREATE TABLE Other(x)'");
  EXPECT_TRUE(storage.Insert(NewCode("C")));
  // The sink holds a reference to the local log text, so it has to be removed before the test
  // returns.
  Util::SetDebugOutputSink(nullptr);
  logger.SetOutput(portWasOn, Util::LogOutput::Port);
  logger.EnableCategory(Util::LogMapsDatabase, categoryWasOn);
  logger.SetEnabled(wasEnabled);
  EXPECT_EQ(log, L"");
}

TEST_F(CodeFile, StatementsFromTwoThreadsAreSerialised) {
  auto writer = [this](int base) {
    // The names run from T0 to T24 and from T100 to T124, so the unique name refuses none of them.
    // The results are not checked here: a lost insert shows as a count below 50.
    for (int i = 0; i < 25; ++i) storage.Insert(NewCode("T" + std::to_string(base + i)));
  };
  std::thread first(writer, 0), second(writer, 100);
  first.join();
  second.join();
  EXPECT_EQ(50, storage.Count());
  EXPECT_EQ("ok\n", Sqlite("'PRAGMA integrity_check'"));
}

}  // namespace
}  // namespace MapTableMappingTest
