/*
 * Runs the tool in-process through PelmorTool::run and checks its exit code, the answer file and,
 * for most failures, standard error. Each test fills its own folder with a small SQLite catalogue
 * and one or more request files, then looks at what the run leaves on disk. Exit codes are all the
 * tool reports about a failure, so the text of a catalogue error is fetched by calling readRequest
 * and checkCatalogue directly. The short-write test runs the tool in a forked child, so that the
 * limit it sets stays out of the test process.
 */
#include "ListTool.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "CatalogueCheck.h"
#include "RequestFile.h"
#include "ToolTestSupport.h"

namespace {

using PelmorToolTests::readFile;
using PelmorToolTests::TempFolder;
using PelmorToolTests::writeFile;

// A catalogue with two systems and one shift between them, enough for a real list.
void writeSmallCatalogue(const std::string& path) {
  // The helper returns void because the ASSERT macros leave the function with a plain return.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // T_AB is the one row that links the two systems, in the direction CSG_A to CSG_B. Its en-US
  // name, "A to B", is the text the tests search for in an answer, so the two must change
  // together.
  const char* sql =
      "create table CoordinateSystems(CoordinateSystemID,CoordinateSystemZN,BaseSystemID,BaseSystemZN,"
      "CoordinateSystemType,CoordinateAxesName,ProjectionID,EllipsoidID,PrimeMeridianID,GroupID,AreaID,"
      "Editable,"
      "InformationSource,RevisionDate,Remarks);"
      "create table Transformations(TransformationID,TransformationModelID,SourceCoordinateSystemID,"
      "SourceCoordinateSystemZN,SourceVerticalSystemID,SourceVerticalSystemZN,TargetCoordinateSystemID,"
      "TargetCoordinateSystemZN,TargetVerticalSystemID,TargetVerticalSystemZN,AreaID,Editable,Preferable,"
      "InformationSource,Remarks,RevisionDate);"
      "create table "
      "TransformationParameters(TransformationModelID,TransformationParameterID,UnitType,Editable,"
      "ParameterOrder);"
      "create table TransformationValues(TransformationID,TransformationModelID,TransformationParameterID,"
      "DoubleValue,StringValue,Editable);"
      "create table LocalizedNames(ObjectID,LanguageID,LocalizedName);"
      "insert into CoordinateSystems values('CSG_A','','','','GEODETIC','','','','','','',0,'','','');"
      "insert into CoordinateSystems values('CSG_B','','','','GEODETIC','','','','','','',0,'','','');"
      "insert into Transformations "
      "values('T_AB','MDL_IDENTICAL','CSG_A','','','','CSG_B','','','','',0,1,'','','');"
      "insert into LocalizedNames values('T_AB','en-US','A to B');";
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

std::string request(const std::string& catalogue) {
  return catalogue + "\nCSG_A\n\n\n\n\nCSG_B\n\n\n\n\nen-US\n";
}

// Passes one argument more than the tool needs, so every test using this helper also shows that a
// surplus argument does no harm.
int runTool(const std::string& requestPath, const std::string& answerPath) {
  const char* argv[] = {"Pelmor", requestPath.c_str(), answerPath.c_str(), "ignored"};
  return PelmorTool::run(4, argv);
}

TEST(ListTool, WritesTheListAndExitsZero) {
  TempFolder folder;
  writeSmallCatalogue(folder.file("CoordinateSystemDB.db3"));
  writeFile(folder.file("intrans.txt"), request(folder.file("CoordinateSystemDB.db3")));
  // The file already holds text, so the checks of its start and end below also prove that the old
  // content is replaced.
  writeFile(folder.file("outtrans.txt"), "an old answer");
  ASSERT_EQ(runTool(folder.file("intrans.txt"), folder.file("outtrans.txt")), PelmorTool::kAnswerWritten);
  const std::string answer = readFile(folder.file("outtrans.txt"));
  // With a start position of 0, rfind can match only at the very beginning, which makes this a
  // prefix test.
  EXPECT_EQ(answer.rfind("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n<TRANSFORM_LIST", 0),
            0u);
  EXPECT_NE(answer.find("<TRANSFORM NAME=\"A to B\" selected=\"true\">"), std::string::npos);
  // The closing tag has 17 characters and its line feed makes 18, so nothing may follow the list.
  EXPECT_EQ(answer.substr(answer.size() - 18), "</TRANSFORM_LIST>\n");
  EXPECT_FALSE(std::filesystem::exists(folder.file("outtrans.txt.part")));
}

TEST(ListTool, ExitCodesOfTheFailures) {
  TempFolder folder;
  writeSmallCatalogue(folder.file("CoordinateSystemDB.db3"));
  writeFile(folder.file("intrans.txt"), request(folder.file("CoordinateSystemDB.db3")));
  writeFile(folder.file("short.txt"), "only\nthree\nlines\n");

  // The exit code is all a failure tells: nothing is written on standard error.
  testing::internal::CaptureStderr();
  // The count passed to run decides here, not the array: 1 leaves only the program name, 2 adds a
  // request path but still no answer path.
  const char* one[] = {"Pelmor", "x"};
  EXPECT_EQ(PelmorTool::run(1, one), PelmorTool::kTooFewArguments);
  EXPECT_EQ(PelmorTool::run(2, one), PelmorTool::kTooFewArguments);
  EXPECT_EQ(runTool(folder.file("missing.txt"), folder.file("out.txt")), PelmorTool::kBadRequest);
  EXPECT_EQ(runTool(folder.file("short.txt"), folder.file("out.txt")), PelmorTool::kBadRequest);
  // Checked once for both bad requests above, as they were given the same answer path.
  EXPECT_FALSE(std::filesystem::exists(folder.file("out.txt")));
  // The request itself is good, so the run gets as far as writing and fails only because the
  // answer's folder does not exist.
  EXPECT_EQ(runTool(folder.file("intrans.txt"), folder.file("no/such/folder/out.txt")),
            PelmorTool::kAnswerNotWritten);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A catalogue that cannot answer is an error of its own, never "No transformation" with exit 0,
// and no answer is left behind; a missing catalogue is not created by looking at it.
TEST(ListTool, CataloguesThatCannotAnswerAreRefusedWithTheirOwnCode) {
  TempFolder folder;
  writeSmallCatalogue(folder.file("good.db3"));
  // SQLite takes a file of zero bytes for a valid database without tables, so this case fails on
  // the missing table and not on the file format.
  writeFile(folder.file("empty.db3"), "");
  writeFile(folder.file("text.db3"), "this is not a database, only some text that is long enough\n");
  std::filesystem::create_directory(folder.file("folder.db3"));
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(folder.file("tableless.db3").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "create table Other(x)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  // One bad catalogue: its name inside the test folder, the rest of the request, the expected exit
  // code and a fragment of the expected message.
  struct Case {
    std::string catalogue;
    std::string requestBody;  // lines 2 to 12
    int exitCode;
    std::string message;
  };
  const std::string aToB = "CSG_A\n\n\n\n\nCSG_B\n\n\n\n\nen-US\n";
  const Case cases[] = {
      {"absent.db3", aToB, PelmorTool::kBadCatalogue, "catalogue not found"},
      {"folder.db3", aToB, PelmorTool::kBadCatalogue, "catalogue is not a file"},
      {"text.db3", aToB, PelmorTool::kBadCatalogue, "not an SQLite database"},
      {"empty.db3", aToB, PelmorTool::kCatalogueIncomplete, "has no table CoordinateSystems"},
      {"tableless.db3", aToB, PelmorTool::kCatalogueIncomplete, "has no table CoordinateSystems"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.catalogue + " / " + c.message);
    writeFile(folder.file("intrans.txt"), folder.file(c.catalogue) + "\n" + c.requestBody);
    testing::internal::CaptureStderr();
    // The code is kept in a variable so that the capture can be ended before anything is compared.
    // Each capture must be closed before the next pass of the loop starts another.
    const int code = runTool(folder.file("intrans.txt"), folder.file("out.txt"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // the tool writes no message
    EXPECT_EQ(code, c.exitCode);
    // The tool keeps the message to itself, so the same request is read again and checked directly
    // to see the reason behind the exit code.
    PelmorTool::Request request;
    ASSERT_EQ(PelmorTool::readRequest(folder.file("intrans.txt"), request), PelmorTool::RequestStatus::Read);
    const std::string message = PelmorTool::checkCatalogue(request).message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_FALSE(std::filesystem::exists(folder.file("out.txt")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("out.txt.part")));
  }
  // Looked at after the loop, when both the tool and the direct check have tried this path. It
  // matters because a plain sqlite3_open creates a missing database.
  EXPECT_FALSE(std::filesystem::exists(folder.file("absent.db3")));
}

// Which systems a readable catalogue knows is the library's answer: a system or zone it lacks gets
// the library's list ("No transformation") with exit code 0, as a pair without a route does.
TEST(ListTool, SystemsTheCatalogueLacksGetTheLibrarysList) {
  TempFolder folder;
  writeSmallCatalogue(folder.file("good.db3"));
  const std::string bodies[] = {"CSG_X\n\n\n\n\nCSG_B\n\n\n\n\nen-US\n", "CSG_A\n\n\n\n\nCSG_B\nZN_9\n\n\n\nen-US\n"};
  for (const std::string& body : bodies) {
    SCOPED_TRACE(body);
    writeFile(folder.file("intrans.txt"), folder.file("good.db3") + "\n" + body);
    ASSERT_EQ(runTool(folder.file("intrans.txt"), folder.file("out.txt")), PelmorTool::kAnswerWritten);
    EXPECT_NE(readFile(folder.file("out.txt")).find("<TRANSFORM NAME=\"No transformation\" selected=\"true\">"),
              std::string::npos);
  }
}

// The answer is written where it was asked for and nowhere beside it: a folder in the way of any
// other name changes nothing.
TEST(ListTool, TheAnswerIsWrittenInPlace) {
  TempFolder folder;
  writeSmallCatalogue(folder.file("CoordinateSystemDB.db3"));
  writeFile(folder.file("intrans.txt"), request(folder.file("CoordinateSystemDB.db3")));
  std::filesystem::create_directory(folder.file("outtrans.txt.part"));
  ASSERT_EQ(runTool(folder.file("intrans.txt"), folder.file("outtrans.txt")), PelmorTool::kAnswerWritten);
  EXPECT_NE(readFile(folder.file("outtrans.txt")).find("A to B"), std::string::npos);
  // The empty braces become the end iterator. The walk does not go into subfolders, so any extra
  // file left beside the answer would raise the count to 5.
  const auto entries = std::distance(std::filesystem::directory_iterator(folder.file("")), {});
  EXPECT_EQ(entries, 4);  // the catalogue, the request, the answer and the folder
}

// A write cut short (here by a file-size limit, as a full card would) is a failure, and no
// partial answer is left where the host looks for it.
TEST(ListTool, AShortWriteIsExitCodeFourAndLeavesNoAnswer) {
  TempFolder folder;
  writeSmallCatalogue(folder.file("CoordinateSystemDB.db3"));
  writeFile(folder.file("intrans.txt"), request(folder.file("CoordinateSystemDB.db3")));
  const std::string requestPath = folder.file("intrans.txt");
  const std::string answerPath = folder.file("outtrans.txt");
  // The catalogue and request are written before the fork because the limit would cut them short
  // too. Only the child lowers it, as an ordinary process cannot raise a hard limit again.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default this signal kills the process at the limit. Ignored, it lets the write fail with
    // an error that the tool can turn into an exit code.
    std::signal(SIGXFSZ, SIG_IGN);
    // The limit must lie below the answer's size. The pieces checked in the first test alone come
    // to 56 + 15 + 41 + 18 = 130 bytes, so 100 cuts the answer short.
    const rlimit limit{100, 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    // _exit keeps the child from returning into the test runner and from flushing output buffers
    // copied from the parent.
    _exit(runTool(requestPath, answerPath));
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The exit status has a meaning only if the child ended by itself, so a death by signal must
  // stop the test here.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), PelmorTool::kAnswerNotWritten);
  EXPECT_FALSE(std::filesystem::exists(answerPath));
  EXPECT_FALSE(std::filesystem::exists(answerPath + ".part"));
}

}  // namespace
