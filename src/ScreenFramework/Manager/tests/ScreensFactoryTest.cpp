// The screen registry: first registration wins, titles, guarded creation and its reports.

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

class ScreensFactoryTest : public ScreenWorldTest {
 protected:
  KP4ScreensFactory& Factory() { return *KP4ScreensFactory::Instance(); }
};

TEST_F(ScreensFactoryTest, TheFirstRegistrationOfAnIdWins) {
  EXPECT_FALSE(RegisterScreen(kPlainA, L"Another", &CreateScreen<CachedScreen>, 8, 0));
  EXPECT_EQ(Factory().GetTitle(kPlainA).ToWide(), L"Screen A");
  CKP4BaseScreen* screen = Factory().CreateScreen(kPlainA, window_, 7, nullptr);
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->IsCacheable()) << "built by the first creator";
  EXPECT_EQ(screen->GetID(), 7);
  delete screen;
}

TEST_F(ScreensFactoryTest, TitlesAndTheIdOfATitle) {
  EXPECT_TRUE(Factory().GetTitle(9999).IsEmpty());
  EXPECT_EQ(Factory().GetScreenIdByTitle(L"Screen B"), kPlainB) << "the smaller of two ids";
  EXPECT_EQ(Factory().GetScreenIdByTitle(L"screen b"), 0);
  EXPECT_EQ(Factory().GetScreenIdByTitle(L"Nothing"), 0);
}

TEST_F(ScreensFactoryTest, FailedCreationsYieldNullAndAreReported) {
  TestSupport::LogCapture log;
  const std::size_t children = window_->GetNumberOfChildren();
  EXPECT_EQ(Factory().CreateScreen(9999, window_, 0, nullptr), nullptr);
  EXPECT_TRUE(log.Text().empty()) << "an unknown id is silent";

  EXPECT_EQ(Factory().CreateScreen(kNullCreator, window_, 0, nullptr), nullptr);
  EXPECT_NE(log.Text().find(L"Finishing screen construction \"NULL\""), std::wstring::npos);
  EXPECT_FALSE(MessageShown());

  EXPECT_EQ(Factory().GetLastCreationError(), "the creator made no screen");

  EXPECT_EQ(Factory().CreateScreen(kThrowing, window_, 0, nullptr), nullptr);
  EXPECT_TRUE(MessageShown());
  // The type's name as the program spells it, not the compiler's symbol for it.
  EXPECT_EQ(MessageText(), L"KP4ScreensFactory::CreateScreen std::runtime_error:\nx");
  EXPECT_EQ(Factory().GetLastCreationError(), "KP4ScreensFactory::CreateScreen std::runtime_error:\nx");

  EXPECT_EQ(Factory().CreateScreen(kKitThrowing, window_, 0, nullptr), nullptr);
  EXPECT_EQ(MessageText(), L"KP4ScreensFactory::CreateScreen GUILIANI exception:\nkit says no");

  EXPECT_EQ(Factory().CreateScreen(kNoStyle, window_, 0, nullptr), nullptr) << "a screen without style";
  EXPECT_NE(MessageText().find(L"The screen has no style"), std::wstring::npos);
  EXPECT_EQ(window_->GetNumberOfChildren(), children) << "nothing half-built stays in the window";

  CKP4BaseScreen* screen = Factory().CreateScreen(kPlainA, window_, 7, nullptr);
  EXPECT_NE(screen, nullptr);
  EXPECT_EQ(Factory().GetLastCreationError(), "") << "a success clears the report";
  delete screen;
}

// An entry is the creator, the title, the style and the flag: nothing else of the caller is kept
// (the binding below takes exactly four members).
TEST_F(ScreensFactoryTest, AnEntryHoldsTheCreatorTitleStyleAndFlag) {
  const auto& [creator, styleNumber, title, flag] = Factory().GetRegistrations().at(kPlainA);
  EXPECT_NE(creator, nullptr);
  EXPECT_EQ(title.ToWide(), L"Screen A");
  EXPECT_EQ(styleNumber, 8);
  EXPECT_EQ(flag, 0);
}

TEST(ScreensFactoryLifetimeTest, AUseAfterTheExitHandlerThrowsOnceThenStartsAfresh) {
  std::map<int, KP4ScreensFactory::ScreenRegistration> saved = KP4ScreensFactory::Instance()->GetRegistrations();
  KP4ScreensFactory::DestroyInstance();
  EXPECT_THROW(KP4ScreensFactory::Instance(), std::logic_error);
  KP4ScreensFactory* fresh = KP4ScreensFactory::Instance();
  EXPECT_TRUE(fresh->GetRegistrations().empty());
  for (const auto& entry : saved)
    fresh->RegisterScreen(entry.first, entry.second.title, entry.second.creator, entry.second.styleNumber,
                          entry.second.flag);
}

// A registry made again after the exit handler ran is destroyed by an exit handler of its own: in
// the child, the check registered before the new registry runs after it and finds it gone.
TEST(ScreensFactoryLifetimeTest, ARegistryMadeAgainIsDestroyedInTheExitSequence) {
  EXPECT_EXIT(
      {
        KP4ScreensFactory::Instance();
        KP4ScreensFactory::DestroyInstance();
        try {
          KP4ScreensFactory::Instance();
        } catch (const std::logic_error&) {
        }
        std::atexit([] {
          try {
            KP4ScreensFactory::Instance();
          } catch (const std::logic_error&) {
            std::_Exit(0);
          }
          std::_Exit(1);
        });
        KP4ScreensFactory::Instance();
        std::exit(2);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
