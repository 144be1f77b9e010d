// The screens of the tests, registered while the static objects are built, as the program's are.

#include <stdexcept>

#include "GuiKit/Core/CGUIException.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"

namespace {

// Refuses every apply; its screen stays in the cache.
class AlwaysRefusingModel : public SCREEN_MODEL::BaseScreenModel {
 public:
  bool Apply() override {
    SetErrorText("Refused");
    return false;
  }
};
class CachedModelScreen : public BaseScreenWithModel<AlwaysRefusingModel, DummyScreen> {
 public:
  explicit CachedModelScreen(const ScreenCreateArgs& args) : BaseScreenWithModel(args) { cacheable = true; }
};

CKP4BaseScreen* Throwing(ScreenCreateArgs&) { throw std::runtime_error("x"); }
CKP4BaseScreen* KitThrowing(ScreenCreateArgs&) { throw CGUIException(eC_String(L"kit says no")); }
CKP4BaseScreen* NullCreator(ScreenCreateArgs&) { return nullptr; }

// A control whose drawing fails off screen only: live it draws, a slide's snapshot of its screen
// throws.
class FailsOffscreen : public CGUIObject {
 public:
  explicit FailsOffscreen(CGUICompositeObject* parent) : CGUIObject(parent, 300, 200, 50, 50, 0) {}
  bool DoDraw() override {
    if (CGfxWrap* gfx = CGfxWrap::GetInstance(); gfx && gfx->IsOffscreen())
      throw std::runtime_error("drawing failed");
    return true;
  }
};

class SnapshotFailingScreen : public DummyScreen {
 public:
  explicit SnapshotFailingScreen(const ScreenCreateArgs& args) : DummyScreen(args) { new FailsOffscreen(this); }
};

const bool registered[] = {
    RegisterScreen(kHome, L"Home", &CreateScreen<HomeStandIn>, 8, 0),
    RegisterScreen(kPlainA, L"Screen A", &CreateScreen<DummyScreen>, 8, 0),
    RegisterScreen(kPlainB, L"Screen B", &CreateScreen<DummyScreen>, 8, 0),
    RegisterScreen(kPlainC, L"Screen C", &CreateScreen<DummyScreen>, 8, 1),
    RegisterScreen(kCached, L"Cached", &CreateScreen<CachedScreen>, 8, 0),
    RegisterScreen(kThrowing, L"Throwing", &Throwing, 8, 0),
    RegisterScreen(kNullCreator, L"Null", &NullCreator, 8, 0),
    RegisterScreen(kKitThrowing, L"Kit throwing", &KitThrowing, 8, 0),
    RegisterScreen(kNoStyle, L"No style", &CreateScreen<DummyScreen>, FixedStylePool::kMissing, 0),
    RegisterScreen(kBlack, L"Black", &CreateScreen<DummyScreen>, FixedStylePool::kOther, 0),
    RegisterScreen(kEditor, L"Editor", &CreateScreen<EditorScreen>, 8, 0),
    RegisterScreen(kKeyboard, L"Keyboard", &CreateScreen<DummyScreen>, 8, 0),
    RegisterScreen(kAction, L"Action Screen", &CreateScreen<CachedScreen>, 8, 0),
    RegisterScreen(kHydro, L"Hydro Guidance", &CreateScreen<CachedScreen>, 8, 0),
    RegisterScreen(kSurface, L"3D Surface", &CreateScreen<CachedScreen>, 8, 0),
    RegisterScreen(kRefused, L"Actions", &CreateScreen<DummyScreen>, 8, 0),
    RegisterScreen(kUnfocusable, L"Unfocusable", &CreateScreen<UnfocusableScreen>, 8, 0),
    RegisterScreen(kSnapshotFailing, L"Snapshot failing", &CreateScreen<SnapshotFailingScreen>, 8, 0),
    RegisterScreen(kCachedWithModel, L"Cached with model", &CreateScreen<CachedModelScreen>, 8, 0),
    // Shares a title with Screen B, under a larger id.
    RegisterScreen(50, L"Screen B", &CreateScreen<DummyScreen>, 8, 0),
};

}  // namespace

// Keeps the table above in the test program.
bool TestScreensRegistered() { return registered[0]; }
