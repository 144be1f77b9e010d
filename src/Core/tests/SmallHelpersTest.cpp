/*
 * Checks bounded wide formatting and the stepping of the audio volume, looking at what is written,
 * what is left alone and where values are clamped.
 */
#include "Core/Audio/AudioVolume.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Text/VFormatWide.h"
#include "Core/tests/CoreTestKit.h"

namespace CoreTest {
namespace {

TEST(VFormatWide, CopiesSubstitutesAndStaysInTheBuffer) {
  wchar_t buffer[16];
  // The text has 15 characters, so with its terminator it fills the buffer of 16 exactly.
  EXPECT_EQ(FormatWide(buffer, 16, L"no conversions\n"), 15);
  EXPECT_EQ(std::wstring(buffer), L"no conversions\n");
  FormatWide(buffer, 16, L"a %s b", L"XY");
  EXPECT_EQ(std::wstring(buffer), L"a XY b");
  // A percent sign in a substituted text is data, not a conversion.
  FormatWide(buffer, 16, L"[%s]", L"%s%n%d");
  EXPECT_EQ(std::wstring(buffer), L"[%s%n%d]");
  // No argument is left for %d, so it is copied as it stands, while %% becomes one percent sign.
  FormatWide(buffer, 16, L"100%% %d");
  EXPECT_EQ(std::wstring(buffer), L"100% %d");

  wchar_t small[8];
  // The fill makes a write past the given size visible.
  for (wchar_t& c : small) c = L'#';
  wchar_t guard = L'G';
  // A size of 7 leaves room for six characters and the terminator, so small[7] keeps its fill.
  EXPECT_EQ(FormatWide(small, 7, L"%s", L"much too long for it"), 6);
  EXPECT_EQ(std::wstring(small), L"much t");
  EXPECT_EQ(small[7], L'#');
  EXPECT_EQ(guard, L'G');
  // With size 0 not even a terminator is written; the old "m" stays.
  EXPECT_EQ(FormatWide(small, 0, L"x"), 0);
  EXPECT_EQ(small[0], L'm');
}

class AudioVolumeTest : public CoreSettingsTest {};

TEST_F(AudioVolumeTest, StepsStayInRangeAndReachTheOutput) {
  const struct {
    int start;
    void (*step)();
    int expected;
  } cases[] = {{90, AudioVolumeUp, 100}, {100, AudioVolumeUp, 100}, {10, AudioVolumeDown, 0}, {0, AudioVolumeDown, 0}};
  for (const auto& c : cases) {
    SetAudioVolume(c.start);
    c.step();
    EXPECT_EQ(Settings::GetValue<int>(kAudioVolumeSettingId), c.expected) << c.start;
    EXPECT_EQ(audio.Volumes().back(), c.expected);
  }
  // Away from the limits, a step up and a step down cancel out.
  SetAudioVolume(50);
  AudioVolumeUp();
  AudioVolumeDown();
  EXPECT_EQ(Settings::GetValue<int>(kAudioVolumeSettingId), 50);
  EXPECT_EQ(ClampAudioVolume(-3), 0);
  EXPECT_EQ(ClampAudioVolume(250), 100);
  EXPECT_EQ(ClampAudioVolume(33), 33);
}

}  // namespace
}  // namespace CoreTest
