// Whole runs on sparse card image files with the real disk tools, checked from outside with
// sfdisk, fsck.fat and mtools; and the failure texts with a scripted tool runner.

#include "BrindletTestSupport.h"
#include "RecoveryCard.h"
#include "RecoveryTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace BrindletTest;
using Brindlet::ProcessToolRunner;
using Brindlet::RecoveryCard;
using Brindlet::SystemTools;
namespace Texts = Brindlet::Texts;

// An empty result means the tool was not found; SetUp relies on this to skip.
std::string Tool(const std::string& name) { return Brindlet::FindSystemTool(name); }

// The mtools form for a file system inside an image: the number after @@ is the byte offset where
// it starts.
std::string PartitionSpec(const fs::path& image) {
  return image.string() + "@@" + std::to_string(Brindlet::kPartitionOffset);
}

// Gives each test its own scratch folder, image folder and blank card, and drives real tools on
// them. The same runner serves the card creation and the checks afterwards.
class CardImage : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so no test meets a missing tool or
    // card. Finding mdir stands for the other mtools programs used below.
    if (!SystemTools::Find().Complete() || Tool("fsck.fat").empty() || Tool("mdir").empty())
      GTEST_SKIP() << "sfdisk, dosfstools or mtools are not installed";
    MakeImageFolder(dir / "image");
    MakeCardImage(card, 64u << 20);
  }
  Brindlet::ToolResult Run(const std::vector<std::string>& argv) { return runner.Run(argv); }
  bool Create() { return RecoveryCard(runner, SystemTools::Find()).Create(card.string(), (dir / "image").string(), display); }

  // Must stay before card, whose initialiser uses it; members are initialised in order of
  // declaration.
  ScratchDir dir;
  fs::path card = dir / "card.img";
  ProcessToolRunner runner;
  RecordingDisplay display;
};

TEST_F(CardImage, RunMakesOneActiveFat32PartitionWithMloFirstAndTheWholeImage) {
  ASSERT_TRUE(Create());
  EXPECT_EQ(display.progress, 100);
  // The whole list is compared, so an extra, missing or reordered display call fails. Positions of
  // the bar are not among these events, hence the separate check of progress.
  const std::vector<std::string> expected = {"status " + std::string(Texts::kFormatting),
                                             "bar",
                                             "status " + std::string(Texts::kWritingImage),
                                             "busy 1",
                                             "busy 0",
                                             "status " + std::string(Texts::kSuccess),
                                             "instruction " + std::string(Texts::kInsertCard),
                                             "end"};
  EXPECT_EQ(display.events, expected);

  const std::string table = Run({Tool("sfdisk"), "-d", card.string()}).output;
  EXPECT_NE(table.find("label: dos"), std::string::npos) << table;
  // The blanks are part of the sfdisk dump layout. 2048 sectors of 512 bytes put the partition 1
  // MiB into the card.
  EXPECT_NE(table.find("start=        2048"), std::string::npos) << table;
  EXPECT_NE(table.find("type=c, bootable"), std::string::npos) << table;
  // sfdisk names partitions by adding a number to the image path, so a second one would show as
  // "card.img2".
  EXPECT_EQ(table.find(card.string() + "2"), std::string::npos) << "only one partition";

  // fsck.fat reads a file system at offset 0: check a copy of the partition.
  {
    // The enclosing block closes the copy at its end, which flushes it before fsck.fat opens it.
    std::ifstream in(card, std::ios::binary);
    in.seekg(std::streamoff(Brindlet::kPartitionOffset));
    std::ofstream out(dir / "partition.img", std::ios::binary);
    out << in.rdbuf();
  }
  const auto fsck = Run({Tool("fsck.fat"), "-n", (dir / "partition.img").string()});
  EXPECT_EQ(fsck.exitCode, 0) << fsck.output;

  // The brief listing keeps directory order, so its first line is the first entry on the card.
  const std::string listing = Run({Tool("mdir"), "-b", "-i", PartitionSpec(card), "::"}).output;
  // The boot file's entry is written in lower case, as the recovery procedure names it.
  EXPECT_EQ(listing.substr(0, listing.find('\n')), "::/mlo") << listing;
  // MLO lies in one run of clusters at the start of the data area.
  const std::string clusters = Run({Tool("mshowfat"), "-i", PartitionSpec(card), "::MLO"}).output;
  // mshowfat prints each run as <first-last>, and a second run would lengthen the text and fail
  // the comparison. FAT32 numbers data clusters from 2; the root directory takes that one, so MLO
  // starts at 3 and fills 137 clusters.
  EXPECT_EQ(clusters.substr(0, clusters.find('\n')).substr(clusters.find('<')), "<3-139>") << clusters;

  // Apps/Tool.exe shows that subfolders are copied with their content.
  for (const char* name : {"MLO", "NK.bin", "LOGO.BMP", "Apps/Tool.exe"}) {
    const fs::path back = dir / "back" / name;
    fs::create_directories(back.parent_path());
    ASSERT_EQ(Run({Tool("mcopy"), "-i", PartitionSpec(card), std::string("::") + name, back.string()}).exitCode, 0)
        << name;
    EXPECT_EQ(ReadFile(back), ReadFile(dir / "image" / name)) << name;
  }
}

TEST_F(CardImage, MissingBootFileFailsAfterFormattingAsTheProcedureSays) {
  fs::remove(dir / "image" / "MLO");
  EXPECT_FALSE(Create());
  // The size is unsigned: with fewer than two events, the index below would wrap round.
  ASSERT_GE(display.events.size(), 2u);
  EXPECT_EQ(display.events[display.events.size() - 2], "status " + std::string(Texts::kFormattingFailed));
  EXPECT_EQ(display.events.back(), "end");
  // The bar stays at the last formatting position, so a missing boot file counts as a formatting
  // failure and not as a recovery failure.
  EXPECT_EQ(display.progress, 20);
}

// Answers each tool by its program name and a word of its arguments; records every call.
class ScriptedRunner : public Brindlet::IToolRunner {
 public:
  Brindlet::ToolResult Run(const std::vector<std::string>& argv, const std::string& input) override {
    // Recorded before the outcome is decided, so failing calls are kept too.
    calls.push_back(argv);
    std::string line;
    // One joined line lets a test match the program path or any argument with a single search.
    for (const auto& a : argv) line += a + " ";
    Brindlet::ToolResult result;
    // With no rule set every tool succeeds; the check is needed because calling an empty
    // std::function throws.
    result.exitCode = fails && fails(line) ? 1 : 0;
    return result;
  }
  std::function<bool(const std::string&)> fails;
  std::vector<std::vector<std::string>> calls;
};

// One broken step: a word that picks the tool call to fail, the status text then expected, and the
// position where the bar must stop.
struct FailureCase {
  const char* failingWord;
  const char* status;
  int progress;
};

class RunFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(RunFailure, ShowsItsTextAndEndsTheRun) {
  ScratchDir dir;
  MakeImageFolder(dir / "image");
  ScriptedRunner runner;
  const std::string word = GetParam().failingWord;
  // Holds word by reference, which is fine as both live until the run has ended.
  runner.fails = [&](const std::string& line) { return line.find(word) != std::string::npos; };
  RecordingDisplay display;
  // These programs are never started; the scripted runner only records their paths.
  SystemTools tools{"/usr/sbin/sfdisk", "/usr/sbin/mkfs.fat", "/usr/bin/mcopy"};
  EXPECT_FALSE(RecoveryCard(runner, tools).Create("/tmp/card.img", (dir / "image").string(), display));
  EXPECT_EQ(display.events[display.events.size() - 2], "status " + std::string(GetParam().status));
  EXPECT_EQ(display.events.back(), "end");
  EXPECT_EQ(display.progress, GetParam().progress);
  for (const auto& call : runner.calls) EXPECT_EQ(call[0][0], '/') << call[0];  // absolute paths only
}

// With "NK.bin", for instance, partitioning, formatting and the MLO copy pass because their lines
// lack the word; the copy of NK.bin then returns 1, and the run ends with the recovery text at 60.
INSTANTIATE_TEST_SUITE_P(
    Steps, RunFailure,
    ::testing::Values(FailureCase{"--wipe", Texts::kFormattingFailed, 20},
                      FailureCase{"mkfs.fat", Texts::kFormattingFailed, 20},
                      FailureCase{"--activate", Texts::kBootableFailed, 20},
                      FailureCase{"::mlo", Texts::kFormattingFailed, 20},
                      FailureCase{"NK.bin", Texts::kRecoveryFailed, 60}));

// The bar's steps 0 to 20 each pause before the card is touched; the later steps do not.
TEST(RunOrder, FormattingStepsPauseAfterEachPositionBeforeTheFirstTool) {
  ScratchDir dir;
  MakeImageFolder(dir / "image");
  ScriptedRunner runner;
  // Adds bar positions to the event list, so that they and the pauses can be checked in one
  // sequence.
  struct StepDisplay : RecordingDisplay {
    void SetProgress(int position) override {
      RecordingDisplay::SetProgress(position);
      events.push_back("progress " + std::to_string(position));
    }
  } display;
  // A start value that fails the last check if no pause ever runs.
  std::size_t toolsBeforeLastPause = 99;
  const auto pause = [&](int milliseconds) {
    display.events.push_back("pause " + std::to_string(milliseconds));
    // Overwritten at each pause, so it ends as the number of tool calls made before the last one.
    // Calls only grow, so 0 there means 0 at every earlier pause.
    toolsBeforeLastPause = runner.calls.size();
  };
  SystemTools tools{"/usr/sbin/sfdisk", "/usr/sbin/mkfs.fat", "/usr/bin/mcopy"};
  ASSERT_TRUE(RecoveryCard(runner, tools, pause).Create("/tmp/card.img", (dir / "image").string(), display));
  std::vector<std::string> expected = {"status " + std::string(Texts::kFormatting), "bar"};
  // Positions 0 to 20 give 21 pairs, 42 entries after the first two.
  for (int position = 0; position <= 20; ++position) {
    expected.push_back("progress " + std::to_string(position));
    expected.push_back("pause 10");
  }
  // Position 20 is set a second time, now without a pause.
  expected.push_back("progress 20");
  ASSERT_GE(display.events.size(), expected.size());
  // Only the start of the run is compared; the count below covers the rest, since a later pause of
  // 10 would make it exceed 21.
  EXPECT_EQ(std::vector<std::string>(display.events.begin(), display.events.begin() + expected.size()), expected);
  EXPECT_EQ(std::count(display.events.begin(), display.events.end(), "pause 10"), 21);
  EXPECT_EQ(toolsBeforeLastPause, 0u);
}

TEST(RunOrder, BootFileIsCopiedFirstAndNeverAgain) {
  ScratchDir dir;
  MakeImageFolder(dir / "image");
  ScriptedRunner runner;
  RecordingDisplay display;
  SystemTools tools{"/usr/sbin/sfdisk", "/usr/sbin/mkfs.fat", "/usr/bin/mcopy"};
  ASSERT_TRUE(RecoveryCard(runner, tools).Create("/tmp/card.img", (dir / "image").string(), display));
  std::vector<std::string> copied;
  // The last argument of mcopy is the target, so the one before it is the source.
  for (const auto& call : runner.calls)
    if (call[0] == "/usr/bin/mcopy") copied.push_back(fs::path(call[call.size() - 2]).filename().string());
  // MLO lies in the image folder too, yet appears once. Apps is a single entry because the folder
  // is copied whole. After MLO the names are in byte order, capitals before small letters, which
  // puts NK.bin before boot.ldp.
  const std::vector<std::string> expected = {"MLO", "Apps", "EBOOTSD.nb0", "LOGO.BMP", "NK.bin", "boot.ldp", "main.ldp"};
  EXPECT_EQ(copied, expected);
}

}  // namespace
