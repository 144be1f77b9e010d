#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <type_traits>

#include "KeyboardCore/Converters/CKP4TextConverter.h"
#include "KeyboardCore/Converters/KeyboardTextStyle.h"
#include "KeyboardCore/Validations/CKP4Validations.h"
#include "Utils/tests/Paths/TempRoots.h"

using namespace KP4Keyboard;

namespace {

template <template <class> class Converter>
CKP4TextBuffer Filled(const std::wstring& stored, const std::wstring& format) {
  CKP4TextConverter<Converter, CKP4PointerSource> converter;
  converter.GetSource().SetTarget(std::make_shared<std::wstring>(stored));
  CKP4TextBuffer buffer;
  buffer.format = format;
  converter.Fill(buffer);
  return buffer;
}

bool Red(const CKP4TextBuffer& buffer, std::size_t index) { return buffer.At(index).style.colour == ErrorTextColour(); }

struct RangeCase {
  const wchar_t* value;
  const wchar_t* format;
  bool valid;
};

// Each value filled by the converter and judged by the range validation of its type; the value
// fields are red exactly when the value fails.
template <template <class> class Converter, class T, std::size_t N>
void CheckRanges(const RangeCase (&cases)[N]) {
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.value);
    CKP4TextBuffer buffer = Filled<Converter>(c.value, c.format);
    CKP4MinMaxValidation<T> validation;
    validation.LiveCheck(buffer);
    EXPECT_EQ(buffer.valid, c.valid);
    for (std::size_t i = 1; i + 1 < buffer.Count(); ++i) EXPECT_EQ(Red(buffer, i), !c.valid);
  }
}

}  // namespace

TEST(ValidationsTest, RangesComeFromTheFormat) {
  const RangeCase reals[] = {
      {L"100", L"VER01:##0.0##;minValue=0;maxValue=100", true},
      {L"0", L"VER01:##0.0##;minValue=0;maxValue=100", true},
      {L"100.5", L"VER01:##0.0##;minValue=0;maxValue=100", false},
      {L"99.5", L"VER01:##0.0##;minValue=0;maxValue=100", true},
      {L"-360", L"VER03:maxAbsValue=360", true},
      {L"360", L"VER03:maxAbsValue=360", true},
      {L"360.5", L"VER03:maxAbsValue=360", false},
  };
  CheckRanges<CKP4FloatConverter, double>(reals);
  const RangeCase integers[] = {
      {L"100", L"VER01:##0;minValue=0;maxValue=100", true},
      {L"101", L"VER01:##0;minValue=0;maxValue=100", false},
      {L"-1", L"VER01:+##0;minValue=0;maxValue=100", false},
      {L"999999", L"VER01:+########0", true},
  };
  CheckRanges<CKP4IntConverter, int>(integers);
}

TEST(ValidationsTest, RangeBoundsAreReadOnceAndTheUserCanCorrect) {
  CKP4TextBuffer buffer = Filled<CKP4FloatConverter>(L"100.5", L"VER01:##0.0##;minValue=0;maxValue=100");
  CKP4MinMaxValidation<double> validation;
  validation.LiveCheck(buffer);
  EXPECT_FALSE(buffer.valid);
  buffer.At(1).text = L"99";
  buffer.format.clear();  // the bounds stay those of the first check
  validation.LiveCheck(buffer);
  EXPECT_TRUE(buffer.valid);
  EXPECT_FALSE(Red(buffer, 1));
  buffer.At(1).text = L"101";
  validation.LiveCheck(buffer);
  EXPECT_FALSE(buffer.valid);
}

TEST(ValidationsTest, AnglesColourTheFieldsThatAreWrong) {
  struct Case {
    const wchar_t* degrees;
    const wchar_t* minutes;
    const wchar_t* seconds;
    const wchar_t* fraction;
    bool valid;
    std::vector<std::size_t> red;
  };
  const Case cases[] = {
      {L"90", L"0", L"0", L"0", true, {}},
      {L"90", L"0", L"0", L"1", false, {2, 4, 6, 8}},
      {L"89", L"60", L"0", L"0", false, {4}},
      {L"45", L"30", L"60", L"0", false, {6, 8}},
      {L"91", L"0", L"0", L"0", false, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::wstring(c.degrees) + L" " + c.minutes + L" " + c.seconds + L"." + c.fraction);
    CKP4TextBuffer buffer = Filled<CKP4DegreeConverter>(L"0", L"VER03:maxAbsValue=90");
    buffer.At(2).text = c.degrees;
    buffer.At(4).text = c.minutes;
    buffer.At(6).text = c.seconds;
    buffer.At(8).text = c.fraction;
    CKP4DegreeValidation validation;
    validation.LiveCheck(buffer);
    EXPECT_EQ(buffer.valid, c.valid);
    for (std::size_t i : {2, 4, 6, 8}) {
      const bool wanted = std::find(c.red.begin(), c.red.end(), i) != c.red.end();
      EXPECT_EQ(Red(buffer, i), wanted) << i;
    }
  }
  CKP4TextBuffer full = Filled<CKP4DegreeConverter>(L"-360", L"");
  CKP4DegreeValidation validation;
  validation.LiveCheck(full);
  EXPECT_TRUE(full.valid);
}

TEST(ValidationsTest, IpOctetsAreClampedWhenLeftAndAtAccept) {
  CKP4TextBuffer buffer = Filled<CKP4IPConverter>(L"1.2.3.4", L"");
  buffer.At(1).text = L"300";
  buffer.current = 1;
  buffer.cursor = 2;
  CKP4IPValidation validation;
  validation.LiveCheck(buffer);
  EXPECT_EQ(buffer.At(1).text, L"300");
  buffer.current = 3;
  buffer.cursor = 0;
  validation.LiveCheck(buffer);
  EXPECT_EQ(buffer.At(1).text, L"255");

  // At accept no octet is an error: above 255 or without digits it is 255, the rest as a number.
  const struct {
    const wchar_t* octets[4];
    const wchar_t* stored;
  } cases[] = {{{L"010", L"000", L"000", L"001"}, L"10.0.0.1"},
               {{L"300", L"1", L"1", L"1"}, L"255.1.1.1"},
               {{L"192", L"168", L"", L"+5"}, L"192.168.255.5"},
               {{L"255", L"256", L"254", L"0"}, L"255.255.254.0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    CKP4TextBuffer typed = Filled<CKP4IPConverter>(L"1.1.1.1", L"");
    for (int i = 0; i < 4; ++i) typed.At(1 + 2 * i).text = c.octets[i];
    typed.current = 1;
    typed.cursor = 0;
    validation.FinalCheck(typed);
    EXPECT_TRUE(typed.valid);
    EXPECT_EQ(typed.Join(1, 8), c.stored);
    for (std::size_t octet : {1, 3, 5, 7}) EXPECT_FALSE(Red(typed, octet)) << octet;
  }
}

class FileNameValidationTest : public TestSupport::TempRootsTest {};

TEST_F(FileNameValidationTest, NamesStayInsideTheFolderAndMustBeNew) {
  const std::filesystem::path folder = std::filesystem::path(Host("settings"));
  std::filesystem::create_directories(folder / "sub");
  std::filesystem::create_directories(folder / "folder.ini");
  std::ofstream(folder / "taken.ini") << "x";
  // Links in the folder to files elsewhere: one that leads to a file names a taken file, one that
  // leads nowhere names no file that can be read, so the name is free.
  std::ofstream(Host("outside.ini")) << "x";
  std::filesystem::create_symlink(Host("outside.ini"), folder / "link.ini");
  std::filesystem::create_symlink(Host("nowhere.ini"), folder / "dangling.ini");
  CKP4FileExistenceValidation validation;
  validation.SetFolderAndExtension(folder.wstring() + L"\\", L".ini");
  struct Case {
    const wchar_t* name;
    bool valid;
    const wchar_t* message;
  };
  const Case cases[] = {
      {L"fresh", true, kInputMustBeCorrected},   {L"taken", false, kFileAlreadyExists},
      {L"../fresh", false, kInvalidFileName},    {L"sub/fresh", false, kInvalidFileName},
      {L"sub\\fresh", false, kInvalidFileName},
      // Dots stay in the folder: the extension follows them.
      {L"..", true, kInputMustBeCorrected},      {L"a..b", true, kInputMustBeCorrected},
      // No stem still names a file in the folder: only one that is taken is refused.
      {L"", true, kInputMustBeCorrected},        {L".", true, kInputMustBeCorrected},
      {L"bad\x01name", true, kInputMustBeCorrected},
      // Only a file that can be opened for reading is taken, not a folder of that name.
      {L"folder", true, kInputMustBeCorrected},
      {L"link", false, kFileAlreadyExists},      {L"dangling", true, kInputMustBeCorrected},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CKP4TextBuffer buffer;
    buffer.Append(CKP4TextFragment());
    CKP4TextFragment name;
    name.text = c.name;
    buffer.Append(name);
    validation.FinalCheck(buffer);
    EXPECT_EQ(buffer.valid, c.valid);
    EXPECT_EQ(buffer.message, c.message);
  }
  std::ofstream(folder / ".ini") << "x";
  CKP4TextBuffer empty;
  empty.Append(CKP4TextFragment());
  empty.Append(CKP4TextFragment());
  validation.FinalCheck(empty);
  EXPECT_FALSE(empty.valid);
  EXPECT_EQ(empty.message, kFileAlreadyExists);
}

// A validation is destroyed through the shared pointer made for its own class, also once it is
// held as the interface.
TEST(ValidationsTest, AValidationGoesWithTheSharedPointerOfItsOwnClass) {
  static_assert(!std::has_virtual_destructor<CKP4ITextValidation>::value, "the interface has no virtual destructor");
  struct Counted : CKP4WithoutValidation {
    explicit Counted(int& destroyed) : destroyed(destroyed) {}
    ~Counted() { ++destroyed; }
    int& destroyed;
  };
  int destroyed = 0;
  std::shared_ptr<CKP4ITextValidation> held = std::make_shared<Counted>(destroyed);
  std::shared_ptr<CKP4ITextValidation> copy = held;
  held.reset();
  EXPECT_EQ(destroyed, 0);
  copy.reset();
  EXPECT_EQ(destroyed, 1);
}
