// The request to the list tool through small fake tools (shell scripts) in the program folder.
#include "Coordinates/Systems/CoordinateSystemsManager.h"

#include "SystemsTestSupport.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

namespace {

using SystemsTest::ReadFile;
using SystemsTest::WriteFile;

const char kAnswer[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TRANSFORM_LIST LANGUAGE_ID=\"en-US\">\n"
    "\t<TRANSFORM NAME=\"Only\" selected=\"true\">\n\t\t<MDL_NONE />\n\t</TRANSFORM>\n</TRANSFORM_LIST>\n";

class FetchTransformList : public SystemsTest::TempRoots {
 protected:
  void SetUp() override {
    TempRoots::SetUp();
    WriteFile(Host("answer.xml"), kAnswer);
    manager_ = std::make_unique<CoordinateSystemsManager>();
  }
  void TearDown() override {
    manager_.reset();
    TempRoots::TearDown();
  }
  // A tool that keeps a copy of its request, runs body, and exits with the code.
  void Tool(const std::string& body) {
    WriteFile(Host("program/Pelmor"),
              "#!/bin/sh\ncp \"$1\" '" + Host("seen-request") + "'\necho \"$1|$2\" > '" + Host("seen-arguments") +
                  "'\n" + body + "\n",
              true);
  }
  int Fetch(TransformEntryList& list, const TransformListRequest& request = Request()) {
    return manager_->FetchTransformList(list, request);
  }
  static TransformListRequest Request() {
    return {L"CSG_WGS_84", L"", L"", L"", L"", L"CSP_UTM", L"31N", L"CSV_X", L"", L"GEO_Ä", L"en-US"};
  }
  std::size_t LeftoverFolders() const {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Host("data"))) count += entry.is_directory();
    return count;
  }
  std::unique_ptr<CoordinateSystemsManager> manager_;
};

TEST_F(FetchTransformList, RequestIsTwelveUtf8LinesAndTheAnswerIsParsed) {
  Tool("cp '" + Host("answer.xml") + "' \"$2\"; exit 0");
  TransformEntryList list(3);
  ASSERT_EQ(Fetch(list), 1);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].name, L"Only");
  EXPECT_EQ(ReadFile(Host("seen-request")),
            Host("geodata") + "/CoordinateSystemDB.db3\nCSG_WGS_84\n\n\n\n\nCSP_UTM\n31N\nCSV_X\n\nGEO_\xC3\x84\nen-US\n");
  // The tool reads and writes the two files beside itself, in the program folder.
  EXPECT_EQ(ReadFile(Host("seen-arguments")), Host("program") + "/intrans.txt|" + Host("program") + "/outtrans.txt\n");
  EXPECT_EQ(LeftoverFolders(), 0u);
}

TEST_F(FetchTransformList, EveryFailureOfTheToolGivesAnEmptyList) {
  const std::pair<const char*, const char*> cases[] = {
      {"exit 1", "arguments"},
      {"exit 2", "request"},
      {"cp '%ANSWER%' \"$2\"; exit 3", "no list, with an answer written anyway"},
      {"exit 4", "answer file"},
      {"cp '%ANSWER%' \"$2\"; exit 5", "unknown code with an answer"},
      {"exit 0", "success without an answer"},
      {": > \"$2\"; exit 0", "empty answer"},
      {"kill -9 $$", "killed"},
  };
  // The result is the whole report: no trace line beside it.
  TestSupport::LogCapture trace;
  for (const auto& [body, what] : cases) {
    std::string script = body;
    const std::size_t at = script.find("%ANSWER%");
    if (at != std::string::npos) script.replace(at, 8, Host("answer.xml"));
    Tool(script);
    // The real tool removes an earlier answer before it writes; this one's cases start without.
    std::filesystem::remove(Host("program/outtrans.txt"));
    TransformEntryList list(1);
    EXPECT_EQ(Fetch(list), 0) << what;
    EXPECT_TRUE(list.empty()) << what;
  }
  EXPECT_EQ(trace.Text().find(L"Transformation list"), std::wstring::npos) << Util::WideToUtf8(trace.Text());
  EXPECT_EQ(LeftoverFolders(), 0u);
}

// The tool is waited for as long as it runs: a slow one's answer is read, and nothing is logged.
TEST_F(FetchTransformList, ASlowToolIsWaitedForWithoutATimeLimit) {
  Tool("sleep 1; cp '" + Host("answer.xml") + "' \"$2\"");
  TestSupport::LogCapture trace;
  TransformEntryList list;
  EXPECT_EQ(Fetch(list), 1);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(trace.Text().empty()) << Util::WideToUtf8(trace.Text());
  EXPECT_EQ(LeftoverFolders(), 0u);
}

// A refused request is told by the result alone, as a failed tool is.
TEST_F(FetchTransformList, MissingToolAndRefusedFieldsNeverRunAnything) {
  TestSupport::LogCapture trace;
  TransformEntryList list;
  EXPECT_EQ(Fetch(list), 0);  // no tool in the program folder
  Tool("exit 0");
  for (const wchar_t* bad : {L"CSG\nX", L"CSG\rX"}) {
    TransformListRequest request = Request();
    request.targetZone = bad;
    EXPECT_EQ(Fetch(list, request), 0);
  }
  TransformListRequest request = Request();
  request.language = std::wstring(1023, L'a');
  EXPECT_EQ(Fetch(list, request), 0);
  EXPECT_FALSE(std::filesystem::exists(Host("seen-request")));
  EXPECT_TRUE(trace.Text().empty()) << Util::WideToUtf8(trace.Text());
  request.language = std::wstring(1022, L'a');
  Tool("cp '" + Host("answer.xml") + "' \"$2\"");
  EXPECT_EQ(Fetch(list, request), 1);
}

TEST_F(FetchTransformList, AMalformedAnswerGivesThePartialList) {
  WriteFile(Host("bad.xml"), "<TRANSFORM_LIST><TRANSFORM NAME=\"A\" selected=\"true\"/><TRANSFORM NAME=\"B\">");
  Tool("cp '" + Host("bad.xml") + "' \"$2\"");
  TransformEntryList list;
  TestSupport::LogCapture trace;
  EXPECT_EQ(Fetch(list), 1);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].name, L"A");
  EXPECT_TRUE(trace.Text().empty()) << Util::WideToUtf8(trace.Text());  // parse errors are not reported
}

// The last request and answer stay beside the tool; the next request replaces the request and
// leaves the earlier answer to the tool. A failing tool is told by its exit code: the earlier
// answer is not read.
TEST_F(FetchTransformList, TheLastRequestAndAnswerStayInTheProgramFolder) {
  Tool("cp '" + Host("answer.xml") + "' \"$2\"");
  TransformEntryList list;
  ASSERT_EQ(Fetch(list), 1);
  EXPECT_EQ(ReadFile(Host("program/intrans.txt")), ReadFile(Host("seen-request")));
  EXPECT_EQ(ReadFile(Host("program/outtrans.txt")), kAnswer);
  Tool("exit 3");
  TransformListRequest other = Request();
  other.targetZone = L"32N";
  EXPECT_EQ(Fetch(list, other), 0);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(ReadFile(Host("program/intrans.txt")), ReadFile(Host("seen-request")));  // the new request
  EXPECT_EQ(ReadFile(Host("program/outtrans.txt")), kAnswer);
  EXPECT_EQ(LeftoverFolders(), 0u);
}

TEST_F(FetchTransformList, ASetFolderHoldsTheRequestAndAnswer) {
  Tool("cp '" + Host("answer.xml") + "' \"$2\"");
  std::filesystem::create_directories(Host("kept"));
  manager_->SetRequestFolder(Util::Utf8ToWide(Host("kept")));
  TransformEntryList list;
  ASSERT_EQ(Fetch(list), 1);
  EXPECT_EQ(ReadFile(Host("kept/outtrans.txt")), kAnswer);
  EXPECT_EQ(ReadFile(Host("kept/intrans.txt")), ReadFile(Host("seen-request")));
}

}  // namespace
