/*
 * Checks how file paths and folder listings become attachment records. The date and type name are
 * tested on a bare record first; the last test then builds records from real files in a temporary
 * folder with a random name, so that runs side by side do not meet. That folder is removed at the
 * end of the test.
 */
#include "HelpDesk/help_desk_client/AttachmentFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include <sys/stat.h>
#include <sys/time.h>

#include <filesystem>
#include <fstream>
#include <random>

using namespace NSHelpDeskServiceClasses;

// FILETIME counts ticks of 100 ns, so a second is 10,000,000 ticks; the offset moves the start
// from 1970 to 1601. AtUnixSeconds(0) is therefore the offset itself.
FILETIME AtUnixSeconds(std::int64_t seconds) {
  return Util::TicksToFileTime(static_cast<std::uint64_t>(seconds * 10000000 + Util::kFileTimeOfUnixEpoch));
}

TEST(Attachment, CreateDateText) {
  const std::pair<FILETIME, const char*> cases[] = {
      {AtUnixSeconds(1362492429), "2013-03-05 14:07:09\n"},  // 5 March 2013, 14:07:09
      {Util::TicksToFileTime(0), "1601-01-01 00:00:00\n"},
      {FILETIME{0xFFFFFFFFu, 0xFFFFFFFFu}, "0000-00-00 00:00:00"},  // cannot be converted: no line feed
  };
  for (const auto& c : cases) {
    CAttachment attachment;
    // The result is 0 when the time was converted and 1 when the text is the all-zero fallback.
    EXPECT_EQ(c.second == std::string("0000-00-00 00:00:00") ? 1 : 0, attachment.SetCreateDate(c.first));
    EXPECT_EQ(c.second, attachment.createDate);
  }
}

TEST(Attachment, TypeNamesHaveNineCharacters) {
  CAttachment attachment;
  for (const auto& c : {std::make_pair(kUserImage, "UserImage"), std::make_pair(kUserAudio, "UserAudio"),
                        std::make_pair(static_cast<AttachmentType>(3), "Undefined")}) {
    attachment.type = c.first;
    EXPECT_EQ(c.second, attachment.getTypeName());
  }
}

TEST(Attachment, AnyTypeValueIsDefinedAndUnknownOnesAreUndefined) {
  CAttachment attachment;
  for (const std::int32_t value : {-1, 0, 3, 4, 1000, std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::int32_t>::max()}) {
    // Casting the two extreme values is defined only while the enum has a fixed underlying type
    // that holds 32 bits.
    attachment.type = static_cast<AttachmentType>(value);
    EXPECT_EQ("Undefined", attachment.getTypeName()) << value;
    EXPECT_TRUE(MakeAttachments({"/nonexistent"}, attachment.type).empty()) << value;
  }
}

TEST(Attachment, FilesBecomeRecordsInOrder) {
  const auto folder = std::filesystem::temp_directory_path() / ("yq-attach-" + std::to_string(std::random_device()()));
  std::filesystem::create_directories(folder);
  const std::string a = (folder / "b.jpg").string(), b = (folder / "a.jpg").string();
  std::ofstream(a) << "12345";
  std::ofstream(b) << "";
  // The paths are given as b, missing, a, so a result sorted by name would not pass.
  const std::vector<CAttachment> made = MakeAttachments({a, (folder / "missing.jpg").string(), b}, kUserImage);
  ASSERT_EQ(3u, made.size());
  EXPECT_EQ("b.jpg", made[0].name);
  EXPECT_EQ(5, made[0].size);
  EXPECT_EQ(a, made[0].path);
  // A listed file that cannot be read is still offered, measured 0 and with the fallback date.
  EXPECT_EQ("missing.jpg", made[1].name);
  EXPECT_EQ(0, made[1].size);
  EXPECT_EQ("0000-00-00 00:00:00", made[1].createDate);
  EXPECT_EQ("a.jpg", made[2].name);
  EXPECT_EQ('\n', made[2].createDate.back());
  // Listed files keep the time of their listing; the size is the file's own.
  std::vector<Util::FileEntry> listed(1);
  listed[0].name = std::filesystem::path(a).wstring();
  listed[0].creationTime = AtUnixSeconds(1362492429);
  const std::vector<CAttachment> fromList = MakeAttachments(listed, kUserImage);
  ASSERT_EQ(1u, fromList.size());
  EXPECT_EQ(a, fromList[0].path);
  EXPECT_EQ("b.jpg", fromList[0].name);
  EXPECT_EQ(5, fromList[0].size);
  EXPECT_EQ("2013-03-05 14:07:09\n", fromList[0].createDate);
  EXPECT_TRUE(MakeAttachments(listed, static_cast<AttachmentType>(3)).empty());
  EXPECT_TRUE(MakeAttachments({a}, static_cast<AttachmentType>(3)).empty());
  // A recording of 3 GiB (sparse here) is listed with the largest size 32 bits hold, never a
  // negative one.
  const std::string big = (folder / "long.wav").string();
  std::ofstream(big).close();
  // 3 << 30 is 3221225472, above the 32-bit maximum of 2147483647; a plain cast to 32 bits would
  // give -1073741824.
  std::filesystem::resize_file(big, std::uintmax_t{3} << 30);
  const std::vector<CAttachment> recordings = MakeAttachments({big}, kUserAudio);
  ASSERT_EQ(1u, recordings.size());
  EXPECT_EQ(INT32_MAX, recordings[0].size);
  std::filesystem::remove_all(folder);
}
