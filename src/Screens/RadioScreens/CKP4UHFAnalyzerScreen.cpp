/*
 * Shows a live spectrum and keeps the radio to itself meanwhile. The constructor asks for the
 * modem type, loads the range that belongs to it, starts the redraw timer and takes hold of the
 * radio. The timer callback only invalidates the screen; the drawing itself moves the sweep on and
 * paints its trace, so the sweep's pace is the pace of redraws. Leaving the screen ends the scan
 * and hands the radio side a test of two settings. Two small menu screens lead here, and all three
 * are registered by number.
 */
#include "Screens/RadioScreens/CKP4UHFAnalyzerScreen.h"

#include <optional>

#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/RadioScreens/AnalyzerDrawing.h"
#include "Screens/RadioScreens/RadioDevice.h"

namespace {

using ScreenBases::Text;

// The analyzer's picture on the kit's graphics wrapper, offset to the screen's place.
class KitCanvas : public RadioScreens::IAnalyzerCanvas {
 public:
  // The canvas lives within one DoDraw: it refers to the wrapper and adds the screen's corner to
  // each point. With the corner at x 40, a line from x 10 starts at 50.
  KitCanvas(CGfxWrap& gfx, float x, float y) : gfx_(gfx), x_(x), y_(y) {}
  // The casts keep the low eight bits, so components have to lie in 0-255; 256 would come out as
  // 0.
  void Colour(int red, int green, int blue, int alpha) override {
    gfx_.SetForegroundColor(uint8_t(red), uint8_t(green), uint8_t(blue), uint8_t(alpha));
  }
  void Fill(float x1, float y1, float x2, float y2) override { gfx_.FilledRect(x_ + x1, y_ + y1, x_ + x2, y_ + y2); }
  void Line(float x1, float y1, float x2, float y2) override { gfx_.Line(x_ + x1, y_ + y1, x_ + x2, y_ + y2); }
  void Text(float x, float y, const std::wstring& text) override {
    // Without a font wrapper the text is skipped and the rest of the picture is still drawn.
    if (CFntWrap* fonts = CFntWrap::GetInstance()) fonts->Text(x_ + x, y_ + y, eC_String(text));
  }

 private:
  CGfxWrap& gfx_;
  float x_;
  float y_;
};

// Called from the constructor's initialiser list, so a problem is posted to the GUI and not shown
// from a half-built screen. The range is returned in either case, and the sweep is built with it.
RadioScreens::AnalyzerRange CheckedRange(int type) {
  RadioScreens::AnalyzerRange range = RadioScreens::LoadAnalyzerRange(type);
  if (!range.problem.empty()) {
    // The posted lambda carries its own copy of the text, because it may run after the local range
    // is gone.
    const std::wstring problem = range.problem;
    RadioScreens::PostToGui([problem] { ShowMessageBox(Text(problem.c_str(), L"Spectrum Analyzer").Text, 0, 1); });
  }
  return range;
}

class KP4UHFAnalyzerSettings : public CKP4BaseScreen {
 public:
  explicit KP4UHFAnalyzerSettings(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    GridLayout& grid = builder->GetGrid();
    grid.UseSmallGap();
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    builder->PushRowHeight(layout.GetButtonHeight());
    // Both rows centred (row alignment 2).
    builder->AddButton(Text(L"Settings", L"Spectrum Analyzer"), 331);
    grid.SetRowAlignment(2);
    grid.NextRow();
    builder->AddButton(Text(L"Start", L"Spectrum Analyzer"), CKP4UHFAnalyzerScreen::kScreenId);
    grid.SetRowAlignment(2);
    grid.Arrange();
  }
};

class KP4UHFAnalyzerRange : public CKP4BaseScreen {
 public:
  explicit KP4UHFAnalyzerRange(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    GridLayout& grid = builder->GetGrid();
    grid.UseSmallGap();
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    builder->PushRowHeight(layout.GetButtonHeight());
    // The modem type picks the three setting ids, once, while the screen is built.
    const RadioScreens::AnalyzerSettings settings =
        RadioScreens::AnalyzerSettingsFor(RadioScreens::GetRadioDevice().GetModemType());
    const wchar_t* context = L"Analyzer Settings";
    builder->AddValueButtonWithTemplate(Text(L"Start Frequency(Hz)", context), settings.start, 0, nullptr);
    grid.SetRowAlignment(2);
    grid.NextRow();
    builder->AddValueButtonWithTemplate(Text(L"Stop Frequency(Hz)", context), settings.stop, 0, nullptr);
    grid.SetRowAlignment(2);
    grid.NextRow();
    builder->AddValueButtonWithTemplate(Text(L"Frequency Step(Hz)", context), settings.step, 0, nullptr);
    grid.SetRowAlignment(2);
    grid.Arrange();
  }
};

// The initialisers do the work: registering each screen under its number is a side effect, and the
// array itself is not read.
[[maybe_unused]] const bool registered[] = {
    RegisterScreen(332, L"Spectrum Analyzer", &CreateScreen<KP4UHFAnalyzerSettings>, ScreenStyles::kSettings, 0),
    RegisterScreen(331, L"Analyzer Settings", &CreateScreen<KP4UHFAnalyzerRange>, ScreenStyles::kSettings, 0),
    RegisterScreen(CKP4UHFAnalyzerScreen::kScreenId, L"Spectrum Analyzer",
                   &CreateScreen<CKP4UHFAnalyzerScreen>, ScreenStyles::kSettings, 0)};

}  // namespace

// The class declares type_ before sweep_, so the modem type is already set when CheckedRange and
// the sweep use it. With the members swapped, both would read an uninitialised value.
CKP4UHFAnalyzerScreen::CKP4UHFAnalyzerScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args),
      type_(RadioScreens::GetRadioDevice().GetModemType()),
      sweep_(type_, CheckedRange(type_)) {
  bottomLine = BottomLineButtons::MakeBackApply();
  if (CGUICompositeObject* bar = GetStatusBar()) bar->SetInvisible(true);
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  CKP4LabelControl* label = builder->AddLabel(Text(L" ", L"Spectrum Analyzer").DropHint());
  label->SetFocussable(true);
  builder->GetGrid().Arrange();
  // The timer is given a pointer to this screen, which is why the destructor takes the callback
  // away.
  CGUITimer::Instance().AddAnimationCallback(this, kRedrawMs);
  // The sweep owns the radio from now on: the modem's poll stays off its port. Leaving the UHF
  // screen wrote its DATAMODE line before this screen was built, so nothing is left to run first.
  RadioScreens::GetRadioDevice().HoldForService();
}

CKP4UHFAnalyzerScreen::~CKP4UHFAnalyzerScreen() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

void CKP4UHFAnalyzerScreen::DoAnimate(const eC_Value&) { InvalidateArea(); }

bool CKP4UHFAnalyzerScreen::DoDraw() {
  RadioScreens::IRadioDevice& device = RadioScreens::GetRadioDevice();
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  const CGUIRect area = GetAbsRect();
  RadioScreens::AnalyzerPicture picture;
  picture.width = GetWidth();
  picture.height = GetHeight();
  std::optional<KitCanvas> canvas;
  if (gfx) {
    canvas.emplace(*gfx, area.x1, area.y1);
    RadioScreens::DrawAnalyzerBackground(*canvas, picture, sweep_.Range());
  }
  // The sweep advances even without a graphics wrapper, so it does not stall when nothing can be
  // drawn. Once it has stopped, the background above is all that is painted.
  const bool sweeping = sweep_.Advance(device);
  if (!sweeping || !canvas) return true;
  // The region code is asked only of an FQ915 module; for other types the test ends at the first
  // half.
  picture.usaChannels = type_ == RadioScreens::kFq915 && device.GetRegionCode() == 1;
  RadioScreens::DrawSpectrumTrace(*canvas, picture, sweep_);
  return true;
}

void CKP4UHFAnalyzerScreen::OnDeactivate() {
  // On the GUI thread, before the switch goes on: idle, module off, the module's pause, then on
  // again while it carries corrections one way or the other.
  RadioScreens::GetRadioDevice().EndScan([] {
    // One format other than "None" is enough: sending "None" with receiving in use gives true, and
    // both "None" gives false. The settings are read when the test is called, not when it is
    // handed over.
    return Settings::GetValueTextById("Stng/Gnss/TransmitData/UHFModemFormat") != L"None" ||
           Settings::GetValueTextById("Stng/Gnss/ReceiveData/UHFModemFormat") != L"None";
  });
}
