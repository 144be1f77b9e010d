// What the registered creators do when the main program calls them later.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <type_traits>

#include "Quillet/Quillet.h"
#include "RecordingFactories.h"
#include "ViewCreatorHooks.h"

namespace Quillet::Testing {
namespace {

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
  static const Registration missing{};
  ADD_FAILURE() << "not registered: " << id << " " << kind;
  return missing;
}

class Creators : public testing::Test {
 protected:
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

  Registered(objects_.registrations, "Stng/Antenna/internal/L1offset/Deg10").creator();
  EXPECT_TRUE(objects_.builders.empty());
  ASSERT_EQ(laterObjects.builders.size(), 1u);
  EXPECT_EQ(laterObjects.builders[0]->defaultText, L"+7.2");

  std::unique_ptr<Settings::ISettingView> view(
      Registered(views_.registrations, "Stng/Setup/SetupName", 2).creator(translate_));
  EXPECT_TRUE(views_.createdViews.empty());
  ASSERT_EQ(laterViews.createdViews.size(), 1u);
  EXPECT_EQ(view.get(), laterViews.createdViews[0]);
}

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
  for (const auto& registration : views_.registrations) ++viewsPerKey[registration.id];
  for (const auto& registration : views_.registrations) {
    if (registration.kind == 1) itemViews.insert(registration.creator);
    if (registration.kind == 16 && viewsPerKey[registration.id] == 1) presetOnly.insert(registration.creator);
  }
  EXPECT_EQ(itemViews.size(), 1u);
  EXPECT_EQ(presetOnly.size(), 1u);
}

// Views the tables do not serve yet go through the hook of their kind.
struct HookCall {
  std::string id;
  int kind = 0;
  int calls = 0;
};
HookCall lastHookCall;

Settings::ISettingView* RecordingHook(const ViewRequest& request) {
  lastHookCall.id = request.id;
  lastHookCall.kind = request.kind;
  ++lastHookCall.calls;
  Settings::ISettingView* view = request.views.CreateView();
  view->SetKind(request.kind);
  return view;
}

TEST_F(Creators, HookedViewsReachTheHookOfTheirKindWithTheirKey) {
  const ViewCreatorHook previous = ReplaceViewCreatorHook(8, &RecordingHook);
  lastHookCall = {};
  std::unique_ptr<Settings::ISettingView> choice(
      Registered(views_.registrations, "Stng/Time/SystemTime/LocalTimeZone", 8).creator(translate_));
  EXPECT_EQ(lastHookCall.id, "Stng/Time/SystemTime/LocalTimeZone");
  EXPECT_EQ(lastHookCall.kind, 8);
  EXPECT_EQ(choice->GetKind(), 8);

  // The key's other view has a hook of its own kind and does not reach this one.
  std::unique_ptr<Settings::ISettingView> preset(
      Registered(views_.registrations, "Stng/Time/SystemTime/LocalTimeZone", 16).creator(translate_));
  EXPECT_EQ(lastHookCall.calls, 1);

  EXPECT_EQ(ReplaceViewCreatorHook(8, previous), &RecordingHook);
  EXPECT_EQ(FindViewCreatorHook(8), &CreateEmptyView);
}

TEST(ViewCreatorHooks, UnknownKindsUseTheDefaultHook) {
  EXPECT_EQ(FindViewCreatorHook(3), &CreateEmptyView);
  EXPECT_EQ(FindViewCreatorHook(1 << 20), &CreateEmptyView);
  EXPECT_EQ(ReplaceViewCreatorHook(3, &RecordingHook), &CreateEmptyView);
  EXPECT_EQ(FindViewCreatorHook(3), &CreateEmptyView);
}

}  // namespace
}  // namespace Quillet::Testing
