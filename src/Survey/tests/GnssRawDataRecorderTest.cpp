/*
 * Drives the raw-data recorder against a fake data recorder, a maps store on disk and a set of
 * settings, then checks what comes out: file names, raised codes, calls to the data recorder and
 * files queued in the map. The fixture passes in the free-space query and the clock as callbacks,
 * so limits and names do not depend on the machine or the hour. A test changes settings first,
 * then makes a recorder and starts it. The tests without a fixture cover the text cleaning behind
 * names and marks.
 */
#include "Survey/GnssRawDataRecorder.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "MapFixture.h"
#include "RecorderTestKit.h"
#include "Survey/SurveyManager.h"
#include "Utils/Logging/ProgramLog.h"

namespace {

using SURVEY::GnssRawDataRecorder;

// Binary mode keeps the length equal to the file's bytes, which the log test uses as an offset. A
// file that cannot be opened reads as empty.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
using SURVEY::SanitizeFileName;

TEST(SanitizeFileName, ReplacesUnsafeCharactersAndStaysInsideItsFolder) {
  // Each replaced character becomes one underscore, so the length stays; dots, a semicolon and
  // 0x7F pass unchanged. The length rule has a step: 40 characters are kept whole, but 41 are cut
  // to 39, not to 40.
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"a/b:c d", L"a_b_c_d"},
      {L"\"&()*,<>?@\\{|}\t", L"_______________"},
      {L"..", L".."},
      {L"../../etc", L".._.._etc"},
      {L".hidden", L".hidden"},
      {L"", L""},
      {L"a\x7f;b", L"a\x7f;b"},
      {L"P1.2", L"P1.2"},
      {std::wstring(40, L'x'), std::wstring(40, L'x')},
      {std::wstring(41, L'x'), std::wstring(39, L'x')},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(SanitizeFileName(in), out);
}

// A mark travels as event,"..." items joined by semicolons and closed by a newline, so quote,
// semicolon, CR and LF each become an underscore. Commas and slashes cannot end an item and stay.
TEST(SanitizeEventField, NoTextEndsTheItemOrStartsACommand) {
  EXPECT_EQ(SURVEY::SanitizeEventField(L"P\";set,/par/x,1\r\n"), "P__set,/par/x,1__");
  // A long text goes to the receiver whole.
  EXPECT_EQ(SURVEY::SanitizeEventField(std::wstring(100, L'a')), std::string(100, 'a'));
  EXPECT_EQ(COLLECT_ERROR::RecordingStatusText(20), std::string("SD Card not found\n"));
  EXPECT_EQ(COLLECT_ERROR::RecordingStatusText(0), std::string());
}

class Recorder : public SurveyTest::MapFixture {
 protected:
  // The log's name has to be set before the base class starts anything that could write a line and
  // so open the log.
  void SetUp() override {
    // The program log is the process's and opens once: a file of this process's own, so that
    // another test program opening the default log (which empties it) cannot take lines away.
    static const std::string log = "/tmp/yq-survey-log-" + std::to_string(::getpid()) + ".txt";
    // Built after the name string and therefore destroyed before it at exit, so the name is still
    // valid when the file is removed.
    static const struct RemoveAtExit {
      ~RemoveAtExit() { std::remove(log.c_str()); }
    } removeAtExit;
    Util::SetProgramLogFileName(log);
    MapFixture::SetUp();
    ::setenv("YQ_SDCARD_ROOT", (root_ + "/Card").c_str(), 1);
    // The card's root lies under root_, which exists only after the base SetUp; the reload makes
    // the new variable take effect.
    Util::ReloadFolderRoots();
    manager_ = std::make_unique<SURVEY::SurveyManager>();
    manager_->CreateSurveyAction(1);
    // The starting point of the tests: internal memory off, card on with period 1, no rotation.
    // The name holds a space and a slash on purpose, so that a cleaned file name differs from the
    // text in the marks.
    settings.Set("Stng/Gnss/RecordData/InternalMemoryFormat", L"None");
    settings.Set("Stng/Gnss/RecordData/SDCardFormat", L"BWX");
    settings.Set("Stng/Gnss/RecordData/SDCardPeriod", L"1");
    settings.Set("Stng/Gnss/RecordData/InternalMemoryPeriod", L"1");
    settings.Set("Stng/Gnss/RecordData/AFRM/InternalMemoryRotationPeriod", L"0");
    settings.Set("Stng/Common/Survey/PointSurvey/Name", L"P 1/a");
  }
  void TearDown() override {
    // The manager goes first, while the environment and map it was created in still stand.
    manager_.reset();
    ::unsetenv("YQ_SDCARD_ROOT");
    Util::ReloadFolderRoots();
    MapFixture::TearDown();
  }
  // The callbacks hold this and the recorder gets the address of data_, so a recorder must not
  // outlive the fixture. free_ is read at the time of the query, not when the recorder is made.
  GnssRawDataRecorder MakeRecorder() {
    return GnssRawDataRecorder(
        &data_,
        [this](const std::string& folder) {
          // Noted so that a test can also prove that no query was made.
          freeAsked_.push_back(folder);
          return free_;
        },
        [] {
          SYSTEMTIME t{};
          // One-digit values show the padding: 7, 5 and 9 become "070509" in the names.
          t.wHour = 7;
          t.wMinute = 5;
          t.wSecond = 9;
          return t;
        });
  }
  std::vector<std::string> Codes() {
    std::vector<std::string> codes;
    // Take empties the sink, so a call returns just the codes raised since the last one, and other
    // events taken with them are lost.
    for (const std::string& e : events.Take())
      if (e.rfind("code", 0) == 0) codes.push_back(e);
    return codes;
  }

  SurveyTest::FakeDataRecorder data_;
  std::unique_ptr<SURVEY::SurveyManager> manager_;
  std::int64_t free_ = 1 << 30;
  std::vector<std::string> freeAsked_;
};

TEST_F(Recorder, CardRecordingNamesItsFileAndQueuesIt) {
  GnssRawDataRecorder recorder = MakeRecorder();
  recorder.StartRecording();
  // A start raises one code per medium, internal memory first and the card second. A medium that
  // is switched off reports code0 too.
  EXPECT_EQ(Codes(), (std::vector<std::string>{"code0", "code0"}));
  ASSERT_EQ(data_.starts.size(), 1u);
  EXPECT_EQ(data_.starts[0].medium, SURVEY::IDataRecorder::kStorageCard);
  // "P 1/a" is cleaned to "P_1_a", then the clock's time and the format's extension follow. The
  // _SIT mark below keeps the name as entered, since neither a space nor a slash can end an item.
  EXPECT_EQ(Util::WideToUtf8(data_.starts[0].name), root_ + "/Card/Raw Data/P_1_a_070509.bwx");
  EXPECT_EQ(data_.starts[0].marks.at(1), "_SIT=P 1/a");
  ASSERT_EQ(maps_.PendingFiles().size(), 1u);
  EXPECT_EQ(maps_.PendingFiles()[0].kind, 8);
  // The card's files are queued with store place 3, those of internal memory with 1.
  EXPECT_EQ(maps_.PendingFiles()[0].storePlace, 3);
  EXPECT_TRUE(recorder.IsRecordingActive());
  recorder.StopRecording();
  EXPECT_EQ(data_.stops, (std::vector<std::string>{"1:" + root_ + "/Card/Raw Data/P_1_a_070509.bwx"}));
  EXPECT_TRUE(recorder.CardFileName().empty());
}

// The start's outcome and the card file's path are the program log's lines, at the recorder's
// level 2.
TEST_F(Recorder, TheStartAndTheCardFileGoToTheProgramLog) {
  const std::string log = Util::GetProgramLog().GetFileName();
  // The log is shared by the tests of this process, so its present size marks where this test's
  // lines begin.
  const std::size_t before = log.empty() ? 0 : ReadAll(log).size();
  GnssRawDataRecorder recorder = MakeRecorder();
  recorder.StartRecording();
  const std::string added = ReadAll(Util::GetProgramLog().GetFileName()).substr(before);
  const std::string path = root_ + "/Card/Raw Data/P_1_a_070509.bwx";
  for (const std::string& line :
       {"GnssRawDataRecorder::StartRecording2SDMemory: m_FileName_SD=" + root_ + "/Card/Raw Data",
        "GnssRawDataRecorder::StartRecording2SDMemory: m_FileName_SD=" + path,
        std::string("GnssRawDataRecorder::StartRecording2SDMemory: period_sd=1"),
        std::string("GnssRawDataRecorder::StartRecording() returns 1")})
    EXPECT_NE(added.find(line), std::string::npos) << line << "\n" << added;
}

// A height that is no number is written as the number conversion writes it.
TEST_F(Recorder, AnAntennaHeightThatIsNoNumberIsMarkedAsSuch) {
  settings.Set("Stng/Antenna/measured_height", L"x");
  GnssRawDataRecorder recorder = MakeRecorder();
  recorder.StartRecording();
  // The unreadable height does not hold back the recording; it shows only in the mark.
  ASSERT_EQ(data_.starts.size(), 1u);
  EXPECT_EQ(data_.starts[0].marks.at(3), "_ANH=nan");
}

TEST_F(Recorder, FreeSpaceLimitCardPresenceAndPeriod) {
  struct Case {
    std::int64_t free;
    bool card;
    const wchar_t* period;
    const char* code;
    std::size_t starts;
  };
  const Case cases[] = {
      {1048576, true, L"1", "code10", 0},  // the limit itself is too little
      {1048577, true, L"1", "code0", 1},
      {1 << 30, false, L"1", "code20", 0},
      {1 << 30, true, L"0.005", "code0", 0},  // below 0.01 s: nothing recorded, no error
  };
  for (const Case& c : cases) {
    free_ = c.free;
    device.storage = c.card;
    settings.Set("Stng/Gnss/RecordData/SDCardPeriod", c.period);
    // The fake recorder lives through all the cases and would otherwise add up their starts.
    data_.starts.clear();
    GnssRawDataRecorder recorder = MakeRecorder();
    recorder.StartRecording();
    // Index 1 is the card's code; index 0 belongs to internal memory, which is off here.
    EXPECT_EQ(Codes().at(1), c.code) << c.free;
    EXPECT_EQ(data_.starts.size(), c.starts) << c.free;
  }
}

TEST_F(Recorder, BothOffRecordsNothingButCountsAsActive) {
  settings.Set("Stng/Gnss/RecordData/SDCardFormat", L"None");
  GnssRawDataRecorder recorder = MakeRecorder();
  recorder.StartRecording();
  EXPECT_EQ(Codes(), (std::vector<std::string>{"code0", "code0"}));
  // Active means that a start went through, not that a file is being written.
  EXPECT_TRUE(recorder.IsRecordingActive());
  EXPECT_TRUE(maps_.PendingFiles().empty());
  EXPECT_TRUE(data_.starts.empty());
  EXPECT_TRUE(freeAsked_.empty());
}

TEST_F(Recorder, InternalMemoryNamesCodesAndRotation) {
  settings.Set("Stng/Gnss/RecordData/SDCardFormat", L"None");
  settings.Set("Stng/Gnss/RecordData/InternalMemoryFormat", L"BWX");
  {
    GnssRawDataRecorder recorder = MakeRecorder();
    recorder.StartRecording();
    // The internal name carries neither folder nor extension, unlike the card's full path.
    EXPECT_EQ(recorder.InternalFileName(), L"P_1_a_070509");
    EXPECT_TRUE(freeAsked_.empty());  // the card's free space is not asked for
    EXPECT_EQ(maps_.PendingFiles().at(0).storePlace, 1);
  }
  settings.Set("Stng/Gnss/RecordData/AFRM/InternalMemoryRotationPeriod", L"5");
  {
    GnssRawDataRecorder recorder = MakeRecorder();
    recorder.StartRecording();
    // With rotation on, the data recorder gets only the prefix without a time, and the recorder's
    // own name shows "*" in its place.
    EXPECT_EQ(data_.starts.back().name, L"P_1_a_");
    EXPECT_EQ(recorder.InternalFileName(), L"P_1_a_*");
  }
  // Discards the codes of the two starts above, so that index 0 below is the case's own.
  Codes();
  struct Case {
    long long free;
    bool accept;
    int files;
    const char* code;
  };
  // Too little memory gives code1 even though the fake would accept the start. With enough memory
  // a refused start is told apart by the file count: 3 files give code2, 512 give code3.
  for (const Case& c : {Case{524289, true, 0, "code1"}, Case{1 << 28, false, 3, "code2"}, Case{1 << 28, false, 512, "code3"}}) {
    data_.memoryFree = c.free;
    data_.acceptInternal = c.accept;
    data_.files = c.files;
    GnssRawDataRecorder recorder = MakeRecorder();
    recorder.StartRecording();
    EXPECT_EQ(Codes().at(0), c.code);
    EXPECT_TRUE(recorder.InternalFileName().empty());
  }
}

TEST_F(Recorder, StakeOutTypesRecordNothingAndMarksNeedARecording) {
  GnssRawDataRecorder recorder = MakeRecorder();
  recorder.WriteEventMarks(1);  // before any start
  EXPECT_TRUE(data_.lines.empty());
  // For these action types not even the usual code0 pair is raised, and the stop reaches no medium
  // either.
  for (int type : {7, 8}) {
    manager_->CreateSurveyAction(type);
    recorder.StartRecording();
    recorder.StopRecording();
  }
  EXPECT_TRUE(data_.starts.empty());
  EXPECT_TRUE(data_.stops.empty());
  EXPECT_TRUE(Codes().empty());
}

TEST_F(Recorder, ModeMarksAreOneSafeCommandLine) {
  settings.Set("Stng/Common/Survey/PointSurvey/Name", L"P\";set,/par/x,1");
  settings.Set("Stng/Common/Survey/Type", L"Tree\nTop");
  GnssRawDataRecorder recorder = MakeRecorder();
  recorder.StartRecording();
  recorder.WriteEventMarks(1);
  ASSERT_EQ(data_.lines.size(), 1u);
  const std::string& line = data_.lines[0];
  EXPECT_EQ(line.rfind("event,\"_DYM=STATIC\";event,\"_SIT=P__set,/par/x,1\";event,\"_GUI={", 0), 0u) << line;
  EXPECT_NE(line.find(";event,\"_FEA=Tree_Top\"\n"), std::string::npos) << line;
  // The newline inside "Tree\nTop" has become an underscore, so the one left is the line's own
  // end.
  EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
  EXPECT_EQ(std::count(line.begin(), line.end(), '"'), 14);  // seven items, each quoted once
}

}  // namespace
