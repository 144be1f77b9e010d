/*
 * Checks how readRequest turns a file of bytes into twelve wide-character fields, and which status
 * it gives when it cannot. Most tests write a variation of the same twelve numbered lines to a
 * temporary file, read it back and compare a few fields. Since each field's text carries its line
 * number, a shift of the fields shows at once in the last one.
 */
#include "RequestFile.h"

#include <gtest/gtest.h>

#include "ToolTestSupport.h"

namespace {

using PelmorTool::Request;
using PelmorTool::RequestStatus;
using PelmorToolTests::TempFolder;
using PelmorToolTests::writeFile;

// Numbers the lines from 1 while the request counts from 0, so request[0] is "field1" and
// request[11] is "field12".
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

TEST(RequestFile, RefusesMissingLinesAndBadText) {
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
      {"not UTF-8", "\xFF\xFE\n" + twelveLines("\n"), RequestStatus::BadText},
  };
  for (const Case& c : cases) {
    writeFile(folder.file("in.txt"), c.bytes);
    EXPECT_EQ(PelmorTool::readRequest(folder.file("in.txt"), request), c.expected) << c.name;
  }
}

// One read takes at most 1023 characters, its line feed counted; the rest of a longer line is
// the next field and every later field shifts by one.
TEST(RequestFile, SplitsALineLongerThanOneRead) {
  std::string wide;  // four bytes a character, so a split that counted bytes would show
  for (int i = 0; i < 1022; ++i) wide += "\xF0\x9F\x98\x80";
  struct Case {
    const char* name;
    std::string first;
    std::size_t firstSize;
    std::wstring second;
  } cases[] = {
      {"1022 characters and the line feed", wide, 1022, L"field1"},
      {"1023 characters: the line feed is the next read", wide + "x", 1023, L""},
      {"1030 characters", wide + "xyzuvwxy", 1023, L"yzuvwxy"},
      {"a carriage return in the remainder", wide + "xy\rz", 1023, L"y"},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    writeFile(folder.file("in.txt"), c.first + "\n" + twelveLines("\n"));
    Request request;
    ASSERT_EQ(PelmorTool::readRequest(folder.file("in.txt"), request), RequestStatus::Read) << c.name;
    EXPECT_EQ(request[0].size(), c.firstSize) << c.name;
    EXPECT_EQ(request[1], c.second) << c.name;
    // Without a split, the long line pushes "field11" into the last place. A split uses up one
    // more field, which leaves "field10" there.
    EXPECT_EQ(request[11], c.second == L"field1" ? L"field11" : L"field10") << c.name;
  }
  // A split of the last field still gives twelve: the remainder is the thirteenth read, unused.
  writeFile(folder.file("in.txt"), twelveLines("\n").substr(0, twelveLines("\n").rfind("field12")) +
                                      std::string(1500, 'z') + "\n");
  Request request;
  ASSERT_EQ(PelmorTool::readRequest(folder.file("in.txt"), request), RequestStatus::Read);
  EXPECT_EQ(request[11], std::wstring(1023, L'z'));
}

TEST(RequestFile, ATextEndsAtItsFirstNul) {
  TempFolder folder;
  // The length of 6 is given because a string built from the bare literal would stop at the NUL.
  // The "cd" behind it is dropped with its line and does not become the next field.
  writeFile(folder.file("in.txt"), std::string("ab\0cd\n", 6) + twelveLines("\n"));
  Request request;
  ASSERT_EQ(PelmorTool::readRequest(folder.file("in.txt"), request), RequestStatus::Read);
  EXPECT_EQ(request[0], L"ab");
  EXPECT_EQ(request[1], L"field1");
}

}  // namespace
