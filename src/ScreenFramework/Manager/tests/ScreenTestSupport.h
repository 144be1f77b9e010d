/*
 * Puts a screen manager and window together for one test and offers screens whose life can be read
 * back afterwards. The factory, the screen log and the instance count belong to the process, while
 * the pool, settings, keys, manager and window belong to the fixture. SetUp therefore connects the
 * fixture's parts to the factory and TearDown disconnects them. Dummy screens report to the log,
 * and slides advance only when a test moves the clock.
 */
#pragma once
// A screen world for tests: the kit harness with the recording wrapper, a style pool that serves
// the default theme's setup style for every number, the screen manager with a recording key
// handler and settings read from a map, and the main window. Dummy screens register below.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/Window/CKP4Window.h"
#include "GuiKit/tests/KitTestSupport.h"
#include "ScreenFramework/Manager/BaseIconsScreen.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/IKeyHandler.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenManagerSettings.h"
#include "Styles.h"

// The default theme's black setup style, for screens whose style differs from the others'.
inline StylesGen::IStyle& OtherStyle() {
  // Loaded on the first call and kept for the process. A load that gives null is kept too, so
  // every later call throws without reading the file again.
  static const std::unique_ptr<StylesGen::StylePlainWrapper> style =
      Styles::PlainStyleLoader().Load(L"" THEME_FOLDER L"/si_SetupScreen_Black.plain");
  if (!style) throw std::runtime_error("the black style could not be read");
  return *style;
}

class FixedStylePool : public Styles::IStylePool {
 public:
  explicit FixedStylePool(StylesGen::IStyle* style) : style_(style) {}
  ~FixedStylePool() override = default;
  // Style 98 gives the black style and 99 gives null; another number, such as the 8 of most test
  // screens, gives the style passed in.
  StylesGen::IStyle* GetStyle(int number) override {
    if (number == kOther) return &OtherStyle();
    return number == kMissing ? nullptr : style_;
  }
  void SetTheme(int) override {}
  int GetTheme() const override { return 0; }
  void Clear() override {}
  void Release() override {}

  // The number no style answers.
  static constexpr int kMissing = 99;
  static constexpr int kOther = 98;

 private:
  // Not owned: the style must outlive the pool.
  StylesGen::IStyle* style_;
};

// Claims every key as handled, whatever the screen. The vector belongs to the caller and must
// outlive the handler.
class RecordingKeyHandler : public IKeyHandler {
 public:
  explicit RecordingKeyHandler(std::vector<int>* keys) : keys_(keys) {}
  bool HandleKey(CKP4BaseScreen*, int key) override {
    keys_->push_back(key);
    return true;
  }

 private:
  std::vector<int>* keys_;
};

// What the dummy screens write: "<event> <screen id>".
inline std::vector<std::string>& ScreenLog() {
  static std::vector<std::string> log;
  return log;
}
// Counts living DummyScreen objects, derived ones included. SetUp clears the log but not this
// count, which falls only as screens are destroyed.
inline int& ScreenInstances() {
  static int count = 0;
  return count;
}

class DummyScreen : public CKP4BaseScreen {
 public:
  explicit DummyScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    ++ScreenInstances();
    // Ids are taken in creation order: from the start of block 11, first would get 1100098 and
    // second 1100099. Swapping the two constructions swaps their ids.
    first = new CGUIObject(this, 10, 60, 200, 50, 0);
    first->SetID(GetBuilder().GetIdGenerator().GetOrCreate(0));
    first->SetFocussable(true);
    second = new CGUIObject(this, 10, 120, 200, 50, 0);
    second->SetID(GetBuilder().GetIdGenerator().GetOrCreate(0));
    second->SetFocussable(true);
    // Written before a derived constructor's body runs, so "built" does not mean that a derived
    // screen is complete.
    Note("built");
  }
  ~DummyScreen() override {
    --ScreenInstances();
    Note("destroyed");
  }
  // On screen 11, a dto with focused object 5 logs "init 5 11" and a null one logs "init empty
  // 11".
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override {
    Note(dto ? "init " + std::to_string(dto->focusedObjectId) : std::string("init empty"));
  }
  void OnActivate() override { Note("activate"); }
  void OnDeactivate() override { Note("deactivate"); }
  void Note(const std::string& what) { ScreenLog().push_back(what + " " + std::to_string(GetScreenId())); }

  CGUIObject* first;
  CGUIObject* second;
};

class CachedScreen : public DummyScreen {
 public:
  explicit CachedScreen(const ScreenCreateArgs& args) : DummyScreen(args) { cacheable = true; }
};

// Nothing on it takes the focus.
class UnfocusableScreen : public DummyScreen {
 public:
  explicit UnfocusableScreen(const ScreenCreateArgs& args) : DummyScreen(args) {
    first->SetFocussable(false);
    second->SetFocussable(false);
  }
};

class EditorScreen : public DummyScreen {
 public:
  using DummyScreen::DummyScreen;
  bool IsValueEditor() const override { return true; }
};

// Derives from BaseIconsScreen, not DummyScreen, so showing it adds no line to the log and leaves
// the instance count alone.
class HomeStandIn : public BaseIconsScreen {
 public:
  explicit HomeStandIn(const ScreenCreateArgs& args) : BaseIconsScreen(args) { cacheable = true; }
};

// Screen ids of the tests.
enum TestScreen : int {
  // These are screen ids, not style numbers: kNoStyle is screen 33, which is registered with the
  // missing style 99.
  kHome = 168, kPlainA = 11, kPlainB = 12, kPlainC = 13, kCached = 20, kThrowing = 30, kNullCreator = 31,
  kKitThrowing = 32, kNoStyle = 33, kBlack = 34, kEditor = 40, kKeyboard = 174, kAction = 2, kHydro = 127, kSurface = 393,
  kRefused = 4, kUnfocusable = 14, kSnapshotFailing = 15, kCachedWithModel = 17
};

class ScreenWorldTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ScreenLog().clear();
    settings_[ScreenManagerSettings::kUseScreenCache] = L"on";
    settings_[ScreenManagerSettings::kScreenAnimation] = L"off";
    settings_[ScreenManagerSettings::kSwitchingSpeed] = L"100";
    settings_[ScreenManagerSettings::kUseSnapshot] = L"on";
    manager_ = CKP4ScreenManager::Create(std::make_unique<RecordingKeyHandler>(&keys_));
    // The map is searched at each call, so a test may change settings_ after SetUp and the next
    // read sees it. An id not in the map reads as an empty string.
    manager_->SetSettingReader([this](const std::string& id) {
      const auto found = settings_.find(id);
      return found == settings_.end() ? std::wstring() : found->second;
    });
    manager_->SetSettingsCommitter([this] { ++commits_; });
    // The factory outlives the fixture and gets a plain pointer to its member, which is why
    // TearDown must set it back to null.
    KP4ScreensFactory::Instance()->SetStylePool(&pool_);
    window_ = new CKP4Window(root_.get(), DefaultStyle());
    window_->SetNavigationMode(Navigation::kNearestObject);
  }
  void TearDown() override {
    // Taken out of the root first, so that the root holds no pointer to a deleted window.
    root_->RemoveObject(window_);
    delete window_;
    manager_.reset();
    KP4ScreensFactory::Instance()->SetStylePool(nullptr);
    KitTest::TearDown();
  }

  CKP4BaseScreen* Current() const { return manager_->GetCurrentScreen(); }
  // Gives 0 when no screen is current; no test screen has that id.
  int CurrentId() const { return Current() ? Current()->GetScreenId() : 0; }
  std::vector<int> HistoryIds() const {
    std::vector<int> ids;
    for (const auto& entry : manager_->GetHistory().GetEntries()) ids.push_back(entry.screenId);
    return ids;
  }
  // Runs timer turns of 40 ms until the slide ends (at most `limit` turns); the number run.
  int RunSlide(int limit = 100) {
    // The limit keeps a slide that never ends from hanging the test: 100 turns are 4000 ms of test
    // time. A result equal to the limit can mean the slide is still running, and 0 means none was.
    int turns = 0;
    while (manager_->IsSwitching() && turns < limit) {
      clock_.Advance(40);
      Step();
      ++turns;
    }
    return turns;
  }
  std::wstring MessageText() { return window_->GetFirstMessageBox().GetTextLabel()->GetLabel()->GetText().ToWide(); }
  bool MessageShown() { return window_->GetFirstMessageBox().IsShown(); }

  // The pool hands out non-const pointers while the default style is const, hence the cast.
  FixedStylePool pool_{const_cast<StylesGen::IStyle*>(&DefaultStyle())};
  std::map<std::string, std::wstring> settings_;
  std::vector<int> keys_;
  int commits_ = 0;
  // Declared after the settings, keys and commit count, so it is destroyed before them: its
  // handler and callbacks point there.
  std::unique_ptr<CKP4ScreenManager> manager_;
  CKP4Window* window_ = nullptr;
};
