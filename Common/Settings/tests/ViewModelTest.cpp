// Views, the view factory, the view model's lookups and caching, and run-time views.

#include <typeinfo>

#include "Settings/Views/RuntimeSettings.h"
#include "Settings/Views/SettingViewModel.h"
#include "Settings/Views/ValueTextFunctions.h"
#include "Settings/tests/ModelTestKit.h"

namespace SettingsTest {
namespace {

using Settings::SettingViewPtr;

int translations = 0;

// A creator that translates its caption, so that a new view shows which call made it.
Settings::ISettingView* Captioned(const Settings::SettingsTranslator& translate) {
  // The returned view is the caller's to hold. Its kind, 999, is never seen by a test: the views
  // read back carry the kind they were registered under, 8 or 16.
  auto* view = new Settings::SettingView();
  Dll::ITString<wchar_t>* text = translate(L"Distance", L"Units");
  view->SetCaption(text->GetString());
  // The creator owns the string the translator returns, so it releases it, but only after
  // SetCaption has read the characters.
  text->Release();
  view->SetKind(999);  // the factory gives the registered kind
  return view;
}

// A null result makes GetView throw std::bad_cast instead of giving an empty handle; an empty
// handle is kept for ids and kinds that nobody registered.
Settings::ISettingView* NotASettingView(const Settings::SettingsTranslator&) { return nullptr; }

class ViewModelTest : public SettingsModelTest {
 protected:
  void SetUp() override {
    SettingsModelTest::SetUp();
    // The counter is shared by the whole namespace, so without this reset the numbers in captions
    // such as "Distance#1" would depend on which tests ran before.
    translations = 0;
    // The translator ignores its second argument and appends the running count: the first call for
    // "Distance" gives "Distance#1", the next "Distance#2". A caption therefore tells whether a
    // view came from the cache or from a new run of its creator.
    views = new Settings::SettingViewModel([](const wchar_t* text, const wchar_t*) {
      ++translations;
      return new Dll::TString<wchar_t>((std::wstring(text) + L"#" + std::to_wstring(translations)).c_str());
    });
    Settings::Factory::ISettingViewFactory* factory = views->GetViewFactory();
    // Kind 16 is registered before 8, so wherever the tests find 8 first, the order comes from the
    // kind and not from the registration.
    for (int kind : {16, 8}) factory->Register(ids[0], &Captioned, kind);
    factory->Register(ids[1], &NotASettingView, 8);
  }
  void TearDown() override {
    // Released before the base fixture is torn down, the reverse of the order in SetUp.
    Dll::ReleaseObject(views);
    SettingsModelTest::TearDown();
  }
  std::wstring Caption(const SettingViewPtr& view) { return view ? view->GetCaption() : L"<none>"; }

  const char* const ids[2] = {"Stng/Units/Distance", "Stng/Broken"};
  Settings::SettingViewModel* views = nullptr;
};

// The second GetView runs no creator. The number proves it: the view made after ClearCache is
// "Distance#2", and it would be "Distance#3" if the call in between had made a view too.
TEST_F(ViewModelTest, GetViewCachesUntilTheCacheIsCleared) {
  const SettingViewPtr first = views->GetView(ids[0], 8);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetKind(), 8);
  EXPECT_EQ(views->GetView(ids[0], 8), first);
  views->ClearCache();
  const SettingViewPtr again = views->GetView(ids[0], 8);
  EXPECT_NE(again, first);
  EXPECT_EQ(Caption(again), L"Distance#2");
  EXPECT_EQ(Caption(first), L"Distance#1");  // handles given out stay valid
}

// The second argument of FindView is a mask of accepted kinds, and the lowest registered kind in
// it wins: -1 accepts both and gives 8, ~16 leaves 8, 16 leaves only 16, and 0 or 4 match nothing.
TEST_F(ViewModelTest, FindViewCachesOnlyOnceTheIdHasCachedViews) {
  const SettingViewPtr a = views->FindView(ids[0], -1);
  EXPECT_EQ(a->GetKind(), 8);
  // No view of this id is cached yet, so each FindView makes a new one and keeps none.
  EXPECT_NE(views->FindView(ids[0], -1), a);
  EXPECT_EQ(views->FindView(ids[0], ~16)->GetKind(), 8);
  EXPECT_EQ(views->FindView(ids[0], 16)->GetKind(), 16);
  EXPECT_FALSE(views->FindView(ids[0], 0));
  EXPECT_FALSE(views->FindView(ids[0], 4));

  // GetView caches the view of kind 8, and from here on FindView both returns cached views and
  // stores new ones: the view of kind 16 made next is the same on the second call.
  const SettingViewPtr cached = views->GetView(ids[0], 8);
  EXPECT_EQ(views->FindView(ids[0], -1), cached);
  const SettingViewPtr preset = views->FindView(ids[0], 16);
  EXPECT_EQ(views->FindView(ids[0], 16), preset);
  // -17 is ~16 in two's complement, so this mask shuts out the cached kind 16 and picks 8.
  EXPECT_EQ(views->FindView(ids[0], -17), cached);
}

// A view put in by AddView under a kind without a creator is cached but not listed by GetViews,
// which goes by the factory's kinds.
TEST_F(ViewModelTest, GetViewsFollowsTheRegisteredKindsAndSkipsRunTimeKinds) {
  SettingViewPtr extra(static_cast<Settings::ISettingView*>(new Settings::SettingView()));
  extra->SetKind(32);
  views->AddView(ids[0], extra);
  // The vector starts with an entry to show that GetViews replaces the contents: appending would
  // give three views, not two.
  std::vector<SettingViewPtr> found{extra};
  views->GetViews(ids[0], found);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->GetKind(), 8);
  EXPECT_EQ(found[1]->GetKind(), 16);
  EXPECT_EQ(views->GetView(ids[0], 16), found[1]);  // cached, since the id had a cached view
}

// A cached view gives way to the one added under the same id and kind, while the caller's handle
// to the old view stays usable.
TEST_F(ViewModelTest, AddViewReplacesTheCachedViewOfItsKind) {
  const SettingViewPtr old = views->GetView(ids[0], 8);
  SettingViewPtr mine(static_cast<Settings::ISettingView*>(new Settings::SettingView()));
  mine->SetKind(8);
  EXPECT_EQ(views->AddView(ids[0], mine), 0);
  EXPECT_EQ(views->GetView(ids[0], 8), mine);
}

// An unknown id or kind is an ordinary miss, answered with an empty handle or an empty list. A
// creator that returns null is an error and throws.
TEST_F(ViewModelTest, UnknownIdsGiveNothingAndBadCreatorsThrow) {
  EXPECT_FALSE(views->GetView("Stng/Unknown", 8));
  EXPECT_FALSE(views->FindView("Stng/Unknown", -1));
  std::vector<SettingViewPtr> found;
  views->GetViews("Stng/Unknown", found);
  EXPECT_TRUE(found.empty());
  EXPECT_THROW(views->GetView(ids[1], 8), std::bad_cast);
  EXPECT_FALSE(views->GetView(ids[0], 4));
}

// Had the second registration of kind 16 replaced the first, the last line would run
// NotASettingView and get no view to ask for its kind.
TEST(SettingViewFactory, FirstRegistrationOfAKindStaysAndKindsComeInOrder) {
  Settings::SettingViewFactory factory;
  const char* const id = "Stng/X";
  factory.Register(id, &Captioned, 16);
  factory.Register(id, &NotASettingView, 16);
  factory.Register(id, &Captioned, 8);
  // The 99 must be gone afterwards: GetViewKinds overwrites the list, and for an unknown id it
  // leaves it empty.
  std::vector<int> kinds{99};
  factory.GetViewKinds(id, kinds);
  EXPECT_EQ(kinds, (std::vector<int>{8, 16}));
  factory.GetViewKinds("Stng/Y", kinds);
  EXPECT_TRUE(kinds.empty());
  const Settings::SettingsTranslator translate = [](const wchar_t* text, const wchar_t*) {
    return new Dll::TString<wchar_t>(text);
  };
  // Captioned sets 999, so the 16 read here was put on the view by the factory after the creator
  // returned.
  EXPECT_EQ(factory.CreateViewOfKind(id, 16, translate)->GetKind(), 16);
}

TEST(SettingView, DefaultsItemsCopiesAndBounds) {
  Settings::SettingView view;
  EXPECT_STREQ(view.GetCaption(), L"");
  EXPECT_EQ(view.GetKind(), 0);
  EXPECT_EQ(view.GetColumnCount(), 1);
  EXPECT_DOUBLE_EQ(view.GetColumnWidth(), 1.0);
  EXPECT_EQ(view.GetEditorScreenId(), -1);

  Settings::SettingViewFactory factory;
  // The one rule for items: AddItem copies; the maker deletes its own item.
  std::unique_ptr<Settings::IValueEnumerator> first(factory.CreateValueEnumerator(L"10", 7, L"ten", L"Rate"));
  std::unique_ptr<Settings::IValueEnumerator> second(
      factory.CreateValueEnumerator(L"10", 0, L"dup", nullptr));
  // Both items are named "10". The view keeps both, which makes the count 2, and FindItem returns
  // the one added first.
  view.AddItem(first.get());
  view.AddItem(second.get());
  // The maker's item is deleted before the lookups, so they can only succeed on the view's own
  // copy.
  first.reset();
  EXPECT_STREQ(view.FindItem(L"10")->GetCaption(), L"ten");
  EXPECT_EQ(view.FindItem(L"10")->GetUnitKind(), 7);
  EXPECT_EQ(view.FindItem(L"11"), nullptr);
  // Valid indexes are 0 and 1 here; an index past the end or below zero gives null and does not
  // throw.
  EXPECT_EQ(view.GetItem(2), nullptr);
  EXPECT_EQ(view.GetItem(-1), nullptr);
  struct Other : Settings::IValueEnumerator {
    const wchar_t* GetName() const override { return L""; }
    int GetUnitKind() const override { return 0; }
    const wchar_t* GetCaption() const override { return L""; }
    const wchar_t* GetParentCaption() const override { return L""; }
  } other;
  // An item of another class is refused although it implements the interface, and the refusal
  // leaves the view as it was, with 2 items.
  EXPECT_THROW(view.AddItem(&other), std::bad_cast);
  EXPECT_EQ(view.GetItemCount(), 2);

  view.SetFormat(L"VER01:#0.0");
  const SettingViewPtr handle(static_cast<Settings::ISettingView*>(new Settings::SettingView(view)));
  // The clone takes the kind from the argument, not from the source, whose kind is still 0; items
  // and format come along.
  const SettingViewPtr clone = Settings::CloneView(handle, 16);
  EXPECT_EQ(clone->GetKind(), 16);
  EXPECT_EQ(clone->GetItemCount(), 2);
  EXPECT_STREQ(clone->GetFormat(), L"VER01:#0.0");
}

TEST(ValueTextFunctions, BooleansAndTheNullId) {
  EXPECT_EQ(Settings::BoolToValueText(true), L"on");
  EXPECT_EQ(Settings::BoolToValueText(false), L"off");
  // Only the exact text "on" counts as true. Case matters, and "1" or "true" are false like any
  // other text.
  for (const wchar_t* text : {L"off", L"On", L"1", L"true", L""})
    EXPECT_FALSE(Settings::ValueTextToBool(text));
  EXPECT_TRUE(Settings::ValueTextToBool(L"on"));
  EXPECT_TRUE(Settings::IsNullId("NULL_ID"));
  EXPECT_FALSE(Settings::IsNullId("NULL_ID "));
  EXPECT_FALSE(Settings::IsNullId("null_id"));
}

// The custom setting has no creators registered here under its own id, so after ClearCache its
// views must be copied from the source setting again, whichever lookup asks first: GetView,
// FindView or GetViews.
TEST_F(ViewModelTest, CopiesAreMadeAgainAfterTheCacheIsCleared) {
  Settings::CreateCustomSetting(model, views, "Stng/Units/Distance", "Dist", nullptr);
  const std::string id = "Stng/__Custom__/Dist";
  const SettingViewPtr first = views->GetView(id, 8);
  ASSERT_TRUE(first);
  // The caption is changed by hand to show that such a change lives only in the cached copy and is
  // lost when the cache is cleared.
  first->SetCaption(L"Mine");
  views->ClearCache();
  const SettingViewPtr again = views->GetView(id, 8);
  ASSERT_TRUE(again);
  EXPECT_NE(again, first);
  EXPECT_EQ(Caption(again), L"Distance#3");  // the source's creators ran again
  EXPECT_EQ(views->GetView(id, 16)->GetKind(), 16);
  // Fetching kind 16 must not replace the copy of kind 8 that was already handed out.
  EXPECT_EQ(views->GetView(id, 8), again);

  views->ClearCache();
  ASSERT_TRUE(views->FindView(id, -1));
  EXPECT_EQ(views->FindView(id, -1)->GetKind(), 8);
  views->ClearCache();
  std::vector<SettingViewPtr> copies;
  views->GetViews(id, copies);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0]->GetKind(), 8);
  EXPECT_EQ(copies[1]->GetKind(), 16);
}

TEST_F(ViewModelTest, CustomSettingCopiesItsSourceWithViews) {
  // The source gets a value first, since the custom setting takes the source's current value as
  // its default.
  Set("Stng/Units/Distance", L"LENGTH_US_FEET", Settings::kStoreWithoutMapping);
  const Settings::SettingObjectPtr custom =
      Settings::CreateCustomSetting(model, views, "Stng/Units/Distance", "Dist", nullptr);
  EXPECT_EQ(custom->GetId().Text(), "Stng/__Custom__/Dist");
  EXPECT_EQ(custom->GetDefault(), L"LENGTH_US_FEET");
  EXPECT_EQ(custom->GetValueType(), Settings::kEnumerationValue);
  std::vector<SettingViewPtr> copied;
  views->GetViews("Stng/__Custom__/Dist", copied);
  ASSERT_EQ(copied.size(), 2u);
  EXPECT_EQ(copied[0]->GetKind(), 8);
  EXPECT_EQ(Settings::FindCustomObject(model, "Dist"), custom);
  // Creating under a name already in use returns the existing object, so callers need not look it
  // up first.
  EXPECT_EQ(Settings::CreateCustomObject(model, "Dist"), custom);

  const Settings::SettingObjectPtr item =
      Settings::CloneEnumerationItem(model, "Stng/__Custom__/Dist", "Stng/Units/Distance/LENGTH_METRIC");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->GetId().Text(), "Stng/__Custom__/Dist/LENGTH_METRIC");
  // The item's value follows its parent: "off" while the parent holds LENGTH_US_FEET, "on" once
  // the parent is set to LENGTH_METRIC, without the item being touched.
  EXPECT_EQ(item->GetValue(), L"off");
  custom->SetValue(L"LENGTH_METRIC", Settings::kDeferChange);
  EXPECT_EQ(item->GetValue(), L"on");
  // The last id names the setting itself and not one of its items, so there is nothing to clone
  // and the result is empty.
  EXPECT_FALSE(Settings::CloneEnumerationItem(model, "Stng/__Custom__/Dist", "Stng/Units/Distance"));
  // An item name may hold "/": the clone is its new parent's id and its name, so that it is found
  // under that id and two such items of one parent ("RG174/U", "RG58/U") do not share one.
  const Settings::SettingObjectPtr cable =
      Settings::CloneEnumerationItem(model, "Stng/__Custom__/Cable", "Stng/Antenna/CableType/RG174/U");
  ASSERT_TRUE(cable);
  EXPECT_EQ(cable->GetId().Text(), "Stng/__Custom__/Cable/RG174/U");
  EXPECT_EQ(model->GetObject("Stng/__Custom__/Cable/RG174/U"), cable);

  // A source without a value or type still gives a custom setting, with an empty default and type
  // 0.
  const Settings::SettingObjectPtr bare =
      Settings::CreateCustomSetting(model, views, "Stng/None", "Bare", nullptr);
  EXPECT_EQ(bare->GetDefault(), L"");
  EXPECT_EQ(bare->GetValueType(), 0);
  Settings::ForgetObject(model, bare);
  EXPECT_FALSE(Settings::FindCustomObject(model, "Bare"));
  EXPECT_EQ(bare->GetValue(), L"");  // still held by the model

  // No creator is registered for kind 32, so the view is made on the spot. With 1 as the last
  // argument the next call returns that same view; with 0 it returns a different one.
  const SettingViewPtr editor = Settings::GetOrCreateView(views, custom, 32, 1);
  EXPECT_EQ(editor->GetKind(), 32);
  EXPECT_EQ(Settings::GetOrCreateView(views, custom, 32, 1), editor);
  EXPECT_NE(Settings::GetOrCreateView(views, custom, 32, 0), editor);

  EXPECT_THROW(Settings::FindCustomObject(nullptr, "Dist"), std::bad_cast);
}

}  // namespace
}  // namespace SettingsTest
