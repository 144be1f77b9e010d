// What the registered creators do when the main program calls them later.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <type_traits>

#include "Quillet/Quillet.h"
#include "RecordingFactories.h"

namespace Quillet::Testing {
namespace {

// One lookup serves both kinds of registration. The kind is compared only for views; if constexpr
// drops that branch for objects, so their type needs no kind member. The first match wins.
template <class Registration>
const Registration& Registered(const std::vector<Registration>& registrations, const std::string& id,
                               int kind = 0) {
  for (const auto& registration : registrations) {
    if (registration.id != id) continue;
    if constexpr (std::is_same_v<Registration, RecordingViewFactory::Registration>) {
      if (registration.kind != kind) continue;
    }
    return registration;
  }
  // The result is a reference, so the fallback is static and stays valid after the return.
  // ADD_FAILURE marks the test as failed but lets it run on.
  static const Registration missing{};
  ADD_FAILURE() << "not registered: " << id << " " << kind;
  return missing;
}

class Creators : public testing::Test {
 protected:
  // The library keeps the factories of the latest fill, and the fixture's factories die with each
  // test. Filling again here points the creators at living objects before a test calls them.
  void SetUp() override { Quillet_FillSettingObjectFactory(&objects_, &views_); }

  RecordingObjectFactory objects_;
  RecordingViewFactory views_;
  CallLog translations_;
  Settings::SettingsTranslator translate_ = RecordingTranslator(&translations_);
};

TEST_F(Creators, RegistrationCreatesNothing) {
  EXPECT_EQ(objects_.registrations.size(), 2334u);
  EXPECT_EQ(views_.registrations.size(), 1832u);
  EXPECT_TRUE(objects_.builders.empty());
  EXPECT_TRUE(objects_.itemRequests.empty());
  EXPECT_TRUE(views_.createdViews.empty());
}

TEST_F(Creators, ValueCreatorGivesNullWhenTheFactoryGivesNoBuilder) {
  objects_.giveNoBuilder = true;
  EXPECT_EQ(Registered(objects_.registrations, "Stng/Setup/SetupName").creator(), nullptr);
}

// The creators use the factories of the latest call: the main program may fill again.
TEST_F(Creators, ALaterFillReplacesTheKeptFactories) {
  RecordingObjectFactory laterObjects;
  RecordingViewFactory laterViews;
  Quillet_FillSettingObjectFactory(&laterObjects, &laterViews);
  EXPECT_EQ(laterObjects.registrations.size(), 2334u);

  // The creator comes from the first factory's record, yet the builder must appear in the later
  // one: creators look the factory up when called and don't bind it when registered.
  Registered(objects_.registrations, "Stng/Antenna/internal/L1offset/Deg10").creator();
  EXPECT_TRUE(objects_.builders.empty());
  ASSERT_EQ(laterObjects.builders.size(), 1u);
  EXPECT_EQ(laterObjects.builders[0]->defaultText, L"+7.2");

  // A view creator returns a raw pointer that the caller owns, hence the unique_ptr.
  std::unique_ptr<Settings::ISettingView> view(
      Registered(views_.registrations, "Stng/Setup/SetupName", 2).creator(translate_));
  EXPECT_TRUE(views_.createdViews.empty());
  ASSERT_EQ(laterViews.createdViews.size(), 1u);
  EXPECT_EQ(view.get(), laterViews.createdViews[0]);
}

// One null argument makes the whole call do nothing: the valid factory beside it gets no
// registrations, and the count of 1832 shows that nothing was registered twice.
TEST_F(Creators, NullFactoriesLeaveTheKeptOnesInPlace) {
  RecordingObjectFactory other;
  Quillet_FillSettingObjectFactory(&other, nullptr);
  Quillet_FillSettingObjectFactory(nullptr, &views_);
  EXPECT_TRUE(other.registrations.empty());
  EXPECT_EQ(views_.registrations.size(), 1832u);
  Registered(objects_.registrations, "Stng/Setup/SetupName").creator();
  EXPECT_EQ(objects_.builders.size(), 1u);
}

TEST_F(Creators, EveryViewCreatorReturnsAViewFromTheFactory) {
  for (const auto& registration : views_.registrations) {
    // Comparing with the count before the call proves that one creator makes exactly one view.
    const std::size_t before = views_.createdViews.size();
    std::unique_ptr<Settings::ISettingView> view(registration.creator(translate_));
    ASSERT_EQ(views_.createdViews.size(), before + 1) << registration.id << " " << registration.kind;
    EXPECT_EQ(view.get(), views_.createdViews.back());
  }
}

TEST_F(Creators, BareItemViewsAndEmptyPresetListsShareOneCreatorEach) {
  std::set<Settings::SettingViewCreator> itemViews;
  std::set<Settings::SettingViewCreator> presetOnly;
  std::map<std::string, int> viewsPerKey;
  // The views per key are counted in a full pass first, because whether a kind 16 view stands
  // alone is known only after the key's other views are seen. A key with kinds 8 and 16 counts two
  // and is left out below.
  for (const auto& registration : views_.registrations) ++viewsPerKey[registration.id];
  for (const auto& registration : views_.registrations) {
    if (registration.kind == 1) itemViews.insert(registration.creator);
    if (registration.kind == 16 && viewsPerKey[registration.id] == 1) presetOnly.insert(registration.creator);
  }
  EXPECT_EQ(itemViews.size(), 1u);
  EXPECT_EQ(presetOnly.size(), 1u);
}

}  // namespace
}  // namespace Quillet::Testing
