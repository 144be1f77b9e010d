#include "Core/Time/DateTimeTexts.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Core/Settings/SettingAccessors.h"
#include "Core/Time/ProgramTimeZone.h"
#include "Core/Time/TimeSource.h"
#include "Core/tests/CoreTestKit.h"
#include "Utils/Time/WallClock.h"
#include "Utils/tests/Generic/LogCapture.h"

// glibc keeps the search list of every locale it loads through LOCPATH for as long as the process
// lives; the locale test below loads its German locale that way.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() { return "leak:__argz_add_sep\n"; }

namespace CoreTest {
namespace {

SYSTEMTIME Make(int year, int month, int day, int hour, int minute, int second, int ms = 0) {
  SYSTEMTIME time{};
  time.wYear = static_cast<std::uint16_t>(year);
  time.wMonth = static_cast<std::uint16_t>(month);
  time.wDay = static_cast<std::uint16_t>(day);
  time.wHour = static_cast<std::uint16_t>(hour);
  time.wMinute = static_cast<std::uint16_t>(minute);
  time.wSecond = static_cast<std::uint16_t>(second);
  time.wMilliseconds = static_cast<std::uint16_t>(ms);
  FILETIME fileTime{};
  Util::SystemTimeToFileTime(time, fileTime);
  Util::FileTimeToSystemTime(fileTime, time);  // fills the day of the week
  return time;
}

class TimeTextsTest : public CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    // 2026-03-08 14:05:09.250 UTC
    Util::SetWallClockSource([] { return std::int64_t{1772978709250}; });
  }
  void TearDown() override {
    Util::SetWallClockSource(nullptr);
    Core::SetLastEpochTimeReader(nullptr);
    CoreSettingsTest::TearDown();
  }
};

TEST_F(TimeTextsTest, PicturesMatchTheCLocaleDate) {
  // LC_ALL=C date -u -d '2011-01-27 14:05:09' '+%A, %B %d, %Y' gives "Thursday, January 27, 2011".
  const SYSTEMTIME reference = Make(2011, 1, 27, 14, 5, 9);
  EXPECT_EQ(FormatLongDate(reference), L"Thursday, January 27, 2011");
  EXPECT_EQ(FormatDateTimeIso(reference), L"2011-01-27 14:05:09");
  EXPECT_EQ(FormatTimePicture(reference, L"ddd d MMM yy h:m:s tt 'at' ''"), L"Thu 27 Jan 11 2:5:9 PM at '");
  EXPECT_EQ(FormatTimeOfDay(reference), L"14:05:09");
  Settings::SetValueTextById("Stng/Time/SystemTime/Hour24", L"off", Settings::kStoreWithoutMapping);
  EXPECT_EQ(FormatTimeOfDay(reference), L"02:05:09");
  EXPECT_EQ(FormatTimeOfDay(Make(2011, 1, 27, 0, 30, 0)), L"12:30:00");
}

// Sets an environment variable for the life of the object and puts the earlier value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* previous = std::getenv(name)) previous_ = previous;
    had_ = std::getenv(name) != nullptr;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (had_) {
      setenv(name_, previous_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::string previous_;
  bool had_ = false;
};

TEST_F(TimeTextsTest, NamesComeFromTheSystemsLocaleForTimes) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("time-texts-locale-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string build = "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
  if (std::system(build.c_str()) != 0) {
    std::filesystem::remove_all(folder);
    GTEST_SKIP() << "localedef cannot build a German locale here";
  }
  const SYSTEMTIME thursday = Make(2011, 3, 3, 14, 5, 9);
  {
    const ScopedEnvironment path("LOCPATH", folder.string().c_str());
    const ScopedEnvironment all("LC_ALL", nullptr);
    const ScopedEnvironment times("LC_TIME", "de_DE.UTF-8");
    EXPECT_EQ(FormatLongDate(thursday), L"Donnerstag, M\u00e4rz 03, 2011");
    EXPECT_EQ(FormatTimePicture(thursday, L"ddd MMM"), L"Do M\u00e4r");
    EXPECT_EQ(FormatTimeOfDay(thursday), L"14:05:09");
  }
  {
    // A locale that is not installed leaves the English names.
    const ScopedEnvironment all("LC_ALL", nullptr);
    const ScopedEnvironment times("LC_TIME", "xx_NOWHERE.UTF-8");
    EXPECT_EQ(FormatLongDate(thursday), L"Thursday, March 03, 2011");
  }
  std::filesystem::remove_all(folder);
}

TEST_F(TimeTextsTest, InvalidAndReferenceTimes) {
  SYSTEMTIME invalid{};
  MakeInvalidTime(invalid);
  EXPECT_FALSE(IsValidTime(invalid));
  EXPECT_EQ(FormatLongDate(invalid), L"");
  EXPECT_EQ(FormatTimeOfDay(invalid), L"");
  EXPECT_EQ(FormatDateTimeIso(invalid), L"");
  SYSTEMTIME reference{};
  MakeReferenceTime(reference);
  EXPECT_EQ(FormatDateTimeIso(reference), L"2011-01-27 00:00:00");
  EXPECT_EQ(reference.wDayOfWeek, 4);

  // GPS time before the first epoch.
  Settings::SetValueTextById("Stng/Time/SystemTime/Type", L"GPS", Settings::kStoreWithoutMapping);
  EXPECT_EQ(GetTimeType(), kGpsTimeType);
  EXPECT_EQ(FormatCurrentDateTime(), L"\n");
  Core::SetLastEpochTimeReader([](SYSTEMTIME& out) {
    out = Make(2020, 2, 29, 23, 59, 58);
    return true;
  });
  EXPECT_EQ(FormatCurrentDateTime(), L"Saturday, February 29, 2020\n23:59:58");
  Core::SetLastEpochTimeReader([](SYSTEMTIME& out) {
    out = SYSTEMTIME{};
    return true;
  });
  SYSTEMTIME now{};
  GetCurrentTime(now);
  EXPECT_FALSE(IsValidTime(now));
}

TEST_F(TimeTextsTest, TimeTypesSelect) {
  const struct {
    const wchar_t* text;
    int type;
  } cases[] = {{L"Local", 0}, {L"UTC", 1}, {L"GPS", 2}, {L"Mars", 0}};
  for (const auto& c : cases) {
    Settings::SetValueTextById("Stng/Time/SystemTime/Type", c.text, Settings::kStoreWithoutMapping);
    EXPECT_EQ(GetTimeType(), c.type) << c.text;
    EXPECT_EQ(SelectByTimeType(10, 11, 12), 10 + c.type);
  }
  Settings::SetValueTextById("Stng/Time/SystemTime/Type", L"UTC", Settings::kStoreWithoutMapping);
  EXPECT_EQ(FormatCurrentDateTime(), L"Sunday, March 08, 2026\n14:05:09");
}

TEST_F(TimeTextsTest, TimeZonesMoveOnlyTheProgramsLocalTime) {
  const std::int64_t offsetBefore = Util::GetWallClockOffsetMs();
  const struct {
    const wchar_t* hours;
    int bias;
    const wchar_t* localTime;
  } cases[] = {{L"3.5", -210, L"17:35:09"}, {L"-5", 300, L"09:05:09"}, {L"0", 0, L"14:05:09"},
               // Past 24 hours by less than a minute: the bias is a whole day, which the zone takes.
               {L"24.01", -1440, L"14:05:09"}, {L"-0.99", 59, L"13:06:09"}};
  for (const auto& c : cases) {
    Settings::SetValueTextById("Stng/Time/SystemTime/LocalTimeZone", c.hours, Settings::kStoreWithoutMapping);
    ApplyTimeZoneSetting();
    TIME_ZONE_INFORMATION zone{};
    ASSERT_TRUE(Core::GetTimeZoneInformation(zone));
    EXPECT_EQ(zone.Bias, c.bias) << c.hours;
    SYSTEMTIME local{};
    Core::GetLocalTime(local);
    EXPECT_EQ(FormatTimeOfDay(local), c.localTime) << c.hours;
  }
  EXPECT_EQ(Util::GetWallClockOffsetMs(), offsetBefore);

  TestSupport::LogCapture log;
  Settings::SetValueTextById("Stng/Time/SystemTime/LocalTimeZone", L"east", Settings::kStoreWithoutMapping);
  ApplyTimeZoneSetting();
  EXPECT_NE(log.Text().find(L"SetTimeZoneInformation Failed"), std::wstring::npos);
  TIME_ZONE_INFORMATION zone{};
  Core::GetTimeZoneInformation(zone);
  EXPECT_EQ(zone.Bias, 59);  // the last good zone stays
}

TEST_F(TimeTextsTest, ZoneNamesAreCutToTheField) {
  TIME_ZONE_INFORMATION zone{};
  const std::wstring longName(40, L'z');
  longName.copy(zone.StandardName, 31);
  zone.StandardName[31] = L'\0';
  ASSERT_TRUE(Core::SetTimeZoneInformation(zone));
  TIME_ZONE_INFORMATION read{};
  Core::GetTimeZoneInformation(read);
  EXPECT_EQ(std::wstring(read.StandardName), std::wstring(31, L'z'));
  zone.Bias = 25 * 60;
  EXPECT_FALSE(Core::SetTimeZoneInformation(zone));
}

TEST_F(TimeTextsTest, Spans) {
  EXPECT_EQ(SystemTimeSpanMs(Make(2011, 1, 27, 23, 59, 59, 500), Make(2011, 1, 28, 0, 0, 0, 250)), 750);
  EXPECT_EQ(SystemTimeSpanMs(Make(2011, 1, 28, 0, 0, 0), Make(2011, 1, 27, 0, 0, 0)), -86400000);
  FILETIME a{0, 0};
  FILETIME b{20000, 0};
  EXPECT_EQ(FileTimeSpanMs(a, b), 2);
}

}  // namespace
}  // namespace CoreTest
