/*
 * Checks that module events reach a screen model one at a time, that attachments are counted by
 * type, and that the saved display, language and navigation options reach their targets. The event
 * tests send probes into a model that counts its handler calls and notes any overlap. The option
 * tests replace the targets with recorders, write settings and compare what arrived while the
 * model lives and after it is gone.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "ScreenModel/Modules/CSynchModuleScreenModel.h"
#include "ScreenModel/Options/SettingsModelOptionsModel.h"
#include "Survey/tests/MapWorld/ProgramModelsFixture.h"

namespace {

class ProbeEvent : public CModuleTypeEvent<kHelpDeskModuleType> {
 public:
  explicit ProbeEvent(bool fail) : fail_(fail) {}
  bool Fails() const { return fail_; }

 private:
  bool fail_;
};

class CountingModel : public SCREEN_MODEL::CSynchModuleScreenModel {
 public:
  // A second thread entering before the first has left sees inside_ at 2 and sets overlapped. The
  // counter is lowered before the throw, so a failing probe does not leave it raised.
  void doOnModuleEvent(const IModuleEvent& event) override {
    const int inside = ++inside_;
    if (inside > 1) overlapped = true;
    ++handled;
    --inside_;
    if (dynamic_cast<const ProbeEvent&>(event).Fails()) throw std::runtime_error("handler failed");
  }
  std::atomic<int> handled{0};
  std::atomic<bool> overlapped{false};

 private:
  std::atomic<int> inside_{0};
};

TEST(CSynchModuleScreenModel, EventsFromTwoThreadsAreHandledOneAfterTheOther) {
  CountingModel model;
  const ProbeEvent event(false);
  std::vector<std::thread> senders;
  for (int t = 0; t < 2; ++t)
    senders.emplace_back([&] {
      for (int i = 0; i < 5000; ++i) static_cast<IModuleEventListener&>(model).OnEvent(event);
    });
  for (std::thread& sender : senders) sender.join();
  // Two senders with 5000 events each give 10000, so a lost event shows up here as well as an
  // overlap.
  EXPECT_EQ(model.handled.load(), 10000);
  EXPECT_FALSE(model.overlapped.load());
}

TEST(CSynchModuleScreenModel, AThrowingHandlerLeavesTheLockFreeAndTheBaseHandlerAcceptsAnything) {
  CountingModel model;
  EXPECT_THROW(model.OnEvent(ProbeEvent(true)), std::runtime_error);
  // The exception has already left OnEvent, and the lock must be obtainable again; it is given
  // back at once.
  ASSERT_TRUE(model.TryLock());
  model.Unlock();
  SCREEN_MODEL::CSynchModuleScreenModel plain;
  EXPECT_NO_THROW(plain.OnEvent(ProbeEvent(false)));
}

// CountAttachments works on any record with getType(), so this small local type is enough.
struct Attachment {
  int type;
  int getType() const { return type; }
};

TEST(CountAttachments, CountsTheRecordsOfOneType) {
  EXPECT_EQ(SCREEN_MODEL::CountAttachments(std::vector<Attachment>{}, 1), 0);
  const std::vector<Attachment> attached{{1}, {2}, {1}};
  EXPECT_EQ(SCREEN_MODEL::CountAttachments(attached, 1), 2);
  EXPECT_EQ(SCREEN_MODEL::CountAttachments(attached, 2), 1);
  EXPECT_EQ(SCREEN_MODEL::CountAttachments(attached, 3), 0);
}

using Options = SCREEN_MODEL::SettingsModelOptionsModel;

TEST(SettingsModelOptions, ValueTextsMapExactly) {
  EXPECT_TRUE(Options::AudioEnabledOf(L"PlaySound API"));
  EXPECT_FALSE(Options::AudioEnabledOf(L"Dummy Device"));
  // The comparison is case-sensitive: only the exact text turns audio off, and any other text
  // leaves it on. Unknown texts give 0 for the resource provider and 2 for navigation.
  EXPECT_TRUE(Options::AudioEnabledOf(L"dummy device"));
  EXPECT_EQ(Options::StringResourceProviderKindOf(L"ProtoBuf"), 1);
  EXPECT_EQ(Options::StringResourceProviderKindOf(L"Dummy"), 0);
  EXPECT_EQ(Options::StringResourceProviderKindOf(L"protobuf"), 0);
  EXPECT_EQ(Options::NavigationKindOf(L"FirstLast"), 0);
  EXPECT_EQ(Options::NavigationKindOf(L"Nearest"), 1);
  EXPECT_EQ(Options::NavigationKindOf(L"Dummy"), 2);
  EXPECT_EQ(Options::NavigationKindOf(L"Somewhere"), 2);
}

class SettingsModelOptionsOnSettings : public ScreenModelsTest::ProgramModelsTest {
 protected:
  void SetUp() override {
    ProgramModelsTest::SetUp();
    // The targets are static and these lambdas capture the fixture, so TearDown has to clear them
    // before the fixture is destroyed.
    Options::SetTargets({[this](bool on) { audio.push_back(on); }, [this](int kind) { providers.push_back(kind); },
                         [this](int kind) { navigation.push_back(kind); }});
  }
  void TearDown() override {
    Options::SetTargets({});
    ProgramModelsTest::TearDown();
  }
  std::vector<bool> audio;
  std::vector<int> providers;
  std::vector<int> navigation;
};

TEST_F(SettingsModelOptionsOnSettings, ChangesApplyAtOnceUntilTheModelGoes) {
  // Asking for the model creates it in storage_, and from then on it watches the settings.
  Model<Options>();
  Write("Stng/Common/DisplayAudio/AudioDevice", L"Dummy Device");
  Write("Stng/Common/DisplayAudio/AudioDevice", L"PlaySound API");
  Write("Stng/Common/Language/StringResourceProvider", L"Dummy");
  Write("Stng/Common/System/NavigationProvider", L"FirstLast");
  Write("Stng/Survey/Comment", L"not watched");
  EXPECT_EQ(audio, (std::vector<bool>{false, true}));
  EXPECT_EQ(providers, (std::vector<int>{0}));
  EXPECT_EQ(navigation, (std::vector<int>{0}));

  // Start-up applies the saved choices without a model.
  Options::ApplyStringResourceProvider();
  // The saved text is still Dummy, so the static call sends a second 0.
  EXPECT_EQ(providers, (std::vector<int>{0, 0}));

  storage_.reset();
  Write("Stng/Common/System/NavigationProvider", L"Nearest");
  // Nearest would have added a 1; the list stays as it was because the model went with the
  // storage.
  EXPECT_EQ(navigation, (std::vector<int>{0}));
}

}  // namespace
