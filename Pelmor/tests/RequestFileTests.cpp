#include "RequestFile.h"

#include <gtest/gtest.h>

#include "ToolTestSupport.h"

namespace {

using PelmorTool::Request;
using PelmorTool::RequestStatus;
using PelmorToolTests::TempFolder;
using PelmorToolTests::writeFile;

std::string twelveLines(const char* end) {
  std::string text;
  for (int i = 1; i <= 12; ++i) text += "field" + std::to_string(i) + end;
  return text;
}

TEST(RequestFile, LineEndsAndMarksReadAlike) {
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"LF", twelveLines("\n")},
      {"CR LF", twelveLines("\r\n")},
      {"byte-order mark", "\xEF\xBB\xBF" + twelveLines("\n")},
      {"no final line feed", twelveLines("\n").substr(0, twelveLines("\n").size() - 1)},
      {"extra lines are ignored", twelveLines("\n") + "thirteen\nfourteen\n"},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    writeFile(folder.file("in.txt"), c.bytes);
    Request request;
    ASSERT_EQ(PelmorTool::readRequest(folder.file("in.txt"), request), RequestStatus::Read) << c.name;
    EXPECT_EQ(request[0], L"field1") << c.name;
    EXPECT_EQ(request[11], L"field12") << c.name;
  }
}

TEST(RequestFile, KeepsBlanksEmptyLinesAndNonAsciiText) {
  TempFolder folder;
  writeFile(folder.file("in.txt"),
            "  /data/Z\xC3\xBCrich db  \n\nCSG_WGS_84\rignored\n" + std::string(9, '\n'));
  Request request;
  ASSERT_EQ(PelmorTool::readRequest(folder.file("in.txt"), request), RequestStatus::Read);
  EXPECT_EQ(request[0], L"  /data/Z\u00fcrich db  ");
  EXPECT_EQ(request[1], L"");
  EXPECT_EQ(request[2], L"CSG_WGS_84");  // nothing after a carriage return is kept
  EXPECT_EQ(request[11], L"");
}

TEST(RequestFile, RefusesWhatWouldShiftOrInventFields) {
  TempFolder folder;
  Request request;
  EXPECT_EQ(PelmorTool::readRequest(folder.file("missing.txt"), request), RequestStatus::CannotOpen);

  struct Case {
    const char* name;
    std::string bytes;
    RequestStatus expected;
  } cases[] = {
      {"eleven lines", twelveLines("\n").substr(0, twelveLines("\n").rfind("field12")),
       RequestStatus::MissingLines},
      {"empty file", "", RequestStatus::MissingLines},
      {"1024 characters", std::string(1024, 'x') + "\n" + twelveLines("\n"), RequestStatus::LineTooLong},
      {"not UTF-8", "\xFF\xFE\n" + twelveLines("\n"), RequestStatus::BadText},
  };
  for (const Case& c : cases) {
    writeFile(folder.file("in.txt"), c.bytes);
    EXPECT_EQ(PelmorTool::readRequest(folder.file("in.txt"), request), c.expected) << c.name;
  }
  // 1023 characters, four bytes each, is the longest line taken.
  std::string longest;
  for (int i = 0; i < 1023; ++i) longest += "\xF0\x9F\x98\x80";
  writeFile(folder.file("in.txt"), longest + "\n" + twelveLines("\n"));
  ASSERT_EQ(PelmorTool::readRequest(folder.file("in.txt"), request), RequestStatus::Read);
  EXPECT_EQ(request[0].size(), 1023u);
}

}  // namespace
