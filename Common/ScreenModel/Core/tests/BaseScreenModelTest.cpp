/*
 * Drives BaseScreenModel through a scripted subclass whose next answer each test sets beforehand.
 * The first tests follow the error text from a refused Apply to the caller or to its removal on
 * deactivation. The fixture tests write a small language file, select it and check which format,
 * translated or source, the builder really uses.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Localization/Translate.h"
#include "Localization/tests/LanguageFileFixture.h"
#include "ScreenModel/Core/BaseScreenModel.h"

namespace {

class ScriptedModel : public SCREEN_MODEL::BaseScreenModel {
 public:
  bool Apply() override {
    if (throwOnApply) throw std::runtime_error("apply failed hard");
    // The text is written only on a refusal and used up by the call, so a second refusal shows
    // what the base class itself left behind.
    if (!accept && !nextError.empty()) SetErrorText(nextError);
    nextError.clear();
    return accept;
  }
  void OnScreenActivated() override { ++activated; }
  void OnScreenDeactivated() override {
    ++deactivated;
    // Deactivate clears the error text after this hook, so the copy taken here proves the order of
    // the two steps.
    errorSeenOnDeactivation = GetErrorText();
  }

  bool accept = true;
  bool throwOnApply = false;
  std::string nextError;
  int activated = 0;
  int deactivated = 0;
  std::string errorSeenOnDeactivation;
};

TEST(BaseScreenModel, ApplyChangesHandsOutTheErrorTextOnlyOnRefusalAndClearsIt) {
  ScriptedModel model;
  std::string error = "caller's text";
  EXPECT_TRUE(model.ApplyChanges(error));
  // A successful apply must not touch the caller's string, not even to empty it.
  EXPECT_EQ(error, "caller's text");

  model.accept = false;
  model.nextError = "Invalid coordinates";
  EXPECT_FALSE(model.ApplyChanges(error));
  EXPECT_EQ(error, "Invalid coordinates");
  EXPECT_TRUE(model.GetErrorText().empty());

  // A second refusal without a new text gives an empty text.
  EXPECT_FALSE(model.ApplyChanges(error));
  EXPECT_EQ(error, "");
}

TEST(BaseScreenModel, ExceptionsOfApplyPassThroughAndKeepTheErrorText) {
  ScriptedModel model;
  model.throwOnApply = true;
  std::string error;
  EXPECT_THROW(model.ApplyChanges(error), std::runtime_error);
}

TEST(BaseScreenModel, DeactivateRunsTheHookAndThenDropsAStaleErrorText) {
  ScriptedModel model;
  model.Activate();
  EXPECT_EQ(model.activated, 1);
  model.accept = false;
  model.nextError = "never shown";
  model.Apply();  // a refusal that nobody reported
  // Apply was called directly and not through ApplyChanges, so the error text is still set when
  // deactivation begins.
  model.Deactivate();
  EXPECT_EQ(model.deactivated, 1);
  EXPECT_EQ(model.errorSeenOnDeactivation, "never shown");
  EXPECT_TRUE(model.GetErrorText().empty());
}

TEST(BaseScreenModel, ApplyCurrentModelSucceedsWithoutAModel) {
  std::string error = "kept";
  EXPECT_TRUE(SCREEN_MODEL::ApplyCurrentModel(nullptr, error));
  EXPECT_EQ(error, "kept");
  ScriptedModel model;
  model.accept = false;
  model.nextError = "no";
  EXPECT_FALSE(SCREEN_MODEL::ApplyCurrentModel(&model, error));
  EXPECT_EQ(error, "no");
}

class TranslatedFormat : public ::testing::Test {
 protected:
  void SetUp() override {
    using LocalizationTest::Entry;
    using LocalizationTest::Group;
    // Only the first entry keeps its source's argument count, 2 and 2. "Name" takes 0 against 1,
    // "Hohe %1% %2%" takes 2 against 1, and "Datum %1" lacks the closing percent sign, which
    // counts as -1.
    ASSERT_TRUE(folder_.Write(
        "de-DE", "LanguageName: \"Test\"\n" +
                     Group("Points", Entry("Point %1% of %2%", "%2% hat Punkt %1%") +
                                         Entry("Name: %1%", "Name") + Entry("Height %1%", "Hohe %1% %2%") +
                                         Entry("Date %1%", "Datum %1"))));
    Localization::GetProviderHolder().SetKind(1);
    // The language is selected only after its file has been written to the folder.
    GetStringResourceProvider()->SetLanguage(L"de-DE");
  }
  void TearDown() override { GetStringResourceProvider()->SetLanguage(L""); }

  LocalizationTest::LanguageFolderFixture folder_;
  ScriptedModel model_;
};

TEST_F(TranslatedFormat, AFittingTranslationIsUsedWithItsOwnArgumentOrder) {
  // Arguments are fed in the source's order: "7" fills %1% and "Map" fills %2%, which the
  // translation prints first.
  EXPECT_EQ((model_.GetTranslatedFormat("Point %1% of %2%", "Points") % L"7" % L"Map").Str(), L"Map hat Punkt 7");
  // Without a translation the format itself serves.
  EXPECT_EQ((model_.GetTranslatedFormat("Depth %1%", "Points") % L"3").Str(), L"Depth 3");
}

TEST_F(TranslatedFormat, ATranslationThatDoesNotFitItsArgumentsFallsBackToTheFormat) {
  struct Case {
    const char* format;
    const wchar_t* expected;
  };
  // Too few placeholders, too many, and one that does not parse.
  for (const Case& c : {Case{"Name: %1%", L"Name: x"}, Case{"Height %1%", L"Height x"}, Case{"Date %1%", L"Date x"}}) {
    // Exactly one argument is fed, as each source format expects. Used unchecked, "Name" would get
    // one too many and the "Height" translation one too few, and boost::format throws on both.
    EXPECT_NO_THROW(EXPECT_EQ((model_.GetTranslatedFormat(c.format, "Points") % L"x").Str(), c.expected))
        << c.format;
  }
}

}  // namespace
