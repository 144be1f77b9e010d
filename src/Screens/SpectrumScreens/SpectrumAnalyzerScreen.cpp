/*
 * Shows one band of a spectrum source as strips with header lines on top. ReloadGraph does the
 * setup: it fetches the source, builds the strips on the shared graph data and loads the first
 * selected band. Later band changes go through the band selector and end in LoadSelectedBand,
 * which loads the band into the same graph data and asks for a redraw. DoDraw only reads that
 * state. The source provider is shared by all screens of this class and guarded by a mutex.
 */
#include "Screens/SpectrumScreens/SpectrumAnalyzerScreen.h"

#include <cmath>
#include <cstdio>
#include <mutex>

#include "Commands/SwitchToScreen.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/SpectrumScreens/KitSliceCanvas.h"
#include "Screens/SpectrumScreens/SpectrumScreenTexts.h"
#include "Screens/SpectrumScreens/StripLayout.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Spectrum/Reading/ReceiverSpectrumCreation.h"
#include "SpectrumModel/FrequencyBand.h"
#include "SpectrumModel/HarmonicMarkers.h"

namespace {

constexpr const char* kSamplesNumber = "Stng/Gnss/Spectrum/SamplesNumber";
constexpr const char* kSlices = "Stng/Gnss/Spectrum/SpectrumGraphSlices";
constexpr const char* kTitle = "Stng/Gnss/Spectrum/Title";
constexpr const char* kReceiverName = "Stng/Gnss/ReceiverName";
constexpr int kKeyBack = 1;
constexpr int kKeyPrevious = 22;
constexpr int kKeyNext = 23;

// The lock and the provider are function-local statics, made on first use, so they can be used
// whatever the order of static initialisation.
std::mutex& ProviderLock() {
  static std::mutex lock;
  return lock;
}
SpectrumAnalyzerScreen::SourceProvider& Provider() {
  static SpectrumAnalyzerScreen::SourceProvider provider;
  return provider;
}

// Without a receiver there is no spectrum to show: the screen says "NO DATA".
std::shared_ptr<WQRM::IFSpectrum> DefaultSource() {
  if (WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance()) {
    if (WQRM::WQReceiver* receiver = devices->GetReceiver()) return receiver->CreateIFSpectrum();
  }
  return std::make_shared<WQRM::IFSpectrum>(nullptr);
}

std::wstring Fixed1(double value) {
  wchar_t text[64];
  std::swprintf(text, sizeof text / sizeof text[0], L"%.1f", value);
  return text;
}

// The stored value is clamped here, so the layout and the header positions both work from a count
// within the permitted range.
int SliceSetting() { return SpectrumScreens::ClampSliceCount(Settings::GetValueIntById(kSlices)); }

// Resolved once. A name that raises a std::exception gives font 0, and DoDraw leaves the header
// out if the font is not loaded.
FontResource_t HeaderFont() {
  static const FontResource_t font = [] {
    try {
      return FontResource_t_FromString(L"FNT_30_BOLD");
    } catch (const std::exception&) {
      return FontResource_t(0);
    }
  }();
  return font;
}

bool IsTestMode() {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  return devices != nullptr && devices->GetSystemState().IsTestMode();
}

}  // namespace

// Takes effect at the next ReloadGraph; a screen already built keeps the source it has.
void SpectrumAnalyzerScreen::SetSourceProvider(SourceProvider provider) {
  std::lock_guard<std::mutex> guard(ProviderLock());
  Provider() = std::move(provider);
}

SpectrumAnalyzerScreen::SpectrumAnalyzerScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), headerFont_(HeaderFont()) {
  // Setting changes are committed before ReloadGraph, at the end of the constructor, reads the
  // sample number and the strip count.
  if (Settings::ISettingObjectModel* model = Settings::GetObjectModel()) model->CommitChanges(true);
  if (CGUICompositeObject* bar = GetStatusBar()) bar->SetInvisible(true);
  bottomLine = BottomLineButtons::MakeBackDone();
  bottomLine.left.shown = false;
  bottomLine.right.shown = false;
  CKP4LabelControl* label =
      builder->AddLabel(SpectrumScreenTexts::Caption(L"", SpectrumScreenTexts::kSpectrumAnalyzerContext));
  // The screen's one control: it holds the focus and takes the touches over the drawn graph.
  label->SetFocussable(true);
  label->SetClickThrough(false);

  ReloadGraph();
}

void SpectrumAnalyzerScreen::ReloadGraph() {
  // The strips are built on graph_, so those of the earlier source go before graph_ is replaced.
  slices_.clear();
  bands_ = SpectrumScreens::BandSelector();
  // A source without data loads no band: the curves of an earlier source must not stay.
  graph_ = WQRM::SpectrumGraphData();
  SourceProvider provider;
  {
    std::lock_guard<std::mutex> guard(ProviderLock());
    // Only the copy is made under the lock. The provider is called after its release, so one that
    // itself calls SetSourceProvider does not deadlock.
    provider = Provider();
  }
  graph_.SetSource(provider ? provider() : DefaultSource());
  const std::shared_ptr<WQRM::IFSpectrum>& source = graph_.GetSource();
  if (source) source->SetAveragesNumber(Settings::GetValueIntById(kSamplesNumber));

  const bool hasData = source && source->HasSpectrumData();
  // Without data the strips are still laid out, over the default sample count, so the screen has
  // something to draw under "NO DATA".
  const int samples = hasData ? source->GetSnapshot()->GetSampleCount() : SpectrumScreens::kDefaultSampleCount;
  const int slices = SliceSetting();
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  // 800 by 480 stands in when there is no graphics wrapper to ask.
  const unsigned width = gfx ? gfx->GetPhysicalScreenWidth() : 800;
  const float height = gfx ? static_cast<float>(gfx->GetPhysicalScreenHeight()) : 480.0f;
  for (const SpectrumScreens::StripPlacement& strip : SpectrumScreens::PlaceStrips(slices, height, samples))
    slices_.push_back(std::make_shared<SpectrumScreens::SpectrumGraphSlice>(
        strip.bottom, strip.firstSample, strip.sampleCount, graph_, width, strip.height, slices == 1));

  graph_.LoadHarmonics({[](const std::string& key) { return Settings::GetValueBoolById(key); },
                        [](const std::string& key) { return Settings::GetValueTextById(key); }});
  // The selector is filled before its current item is loaded. Without data it stays in its default
  // state, which GetTitle still reads.
  if (hasData) {
    std::vector<EFrequencyBand> displayable;
    source->GetBands(displayable);
    bands_.Assign(std::vector<int>(displayable.begin(), displayable.end()));
    graph_.SetBand(static_cast<EFrequencyBand>(bands_.Current().band));
  }
  InvalidateArea();
}

SpectrumAnalyzerScreen::~SpectrumAnalyzerScreen() = default;

// The status bar hidden at construction comes back with the screen switch's bar reset.
void SpectrumAnalyzerScreen::OnDeactivate() { CKP4BaseScreen::OnDeactivate(); }

eC_String SpectrumAnalyzerScreen::GetTitle() const { return eC_String(GetFrequencyBandName(static_cast<EFrequencyBand>(bands_.Current().band))); }

// Every key counts as handled: the result of the base class is dropped and true is returned for
// unknown keys as well.
bool SpectrumAnalyzerScreen::OnKeyDown(int key) {
  switch (key) {
    case kKeyBack:
      CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::BackScreenCommand()));
      return true;
    case kKeyPrevious:
      PreviousBand();
      return true;
    case kKeyNext:
      NextBand();
      return true;
    default:
      CKP4BaseScreen::OnKeyDown(key);
      return true;
  }
}

// Common end of the band changes: the selector must already hold the new choice, because the band
// is taken from its current item.
void SpectrumAnalyzerScreen::LoadSelectedBand() {
  graph_.SetBand(static_cast<EFrequencyBand>(bands_.Current().band));
  InvalidateArea();
}

void SpectrumAnalyzerScreen::SelectIndex(unsigned index) {
  bands_.Select(index);
  LoadSelectedBand();
}

void SpectrumAnalyzerScreen::SelectBand(int bandIndex) {
  unsigned index = 0;
  // The walk counts bands from 0, the selector's items carry numbers counted from kFirstBand:
  // index 2 looks up kFirstBand + 2. If the lookup fails, the index is not used.
  if (bands_.IndexOfBand(bandIndex + Gnss::FrequencyBand::kFirstBand, index)) bands_.Select(index);
  LoadSelectedBand();
}

void SpectrumAnalyzerScreen::NextBand() {
  bands_.Next();
  LoadSelectedBand();
}

void SpectrumAnalyzerScreen::PreviousBand() {
  bands_.Previous();
  LoadSelectedBand();
}

std::vector<SpectrumScreens::SliceRect> SpectrumAnalyzerScreen::GetSliceGaps() const {
  std::vector<SpectrumScreens::SliceRect> gaps;
  // Starting at 1 gives one gap fewer than there are strips, and none for an empty list or a
  // single strip.
  for (std::size_t i = 1; i < slices_.size(); ++i) {
    const SpectrumScreens::SliceRect earlier = slices_[i - 1]->GetRect();
    const SpectrumScreens::SliceRect later = slices_[i]->GetRect();
    // The minimum and maximum put the edges in order whichever strip lies higher: edges at 158 and
    // 162 give a gap from 158 to 162 either way round.
    gaps.push_back({later.x1, std::min(earlier.y2, later.y1), earlier.x2, std::max(earlier.y2, later.y1)});
  }
  return gaps;
}

// The heights are fixed pixels and do not follow the real display height. On a display 480 high,
// 255 lies 15 below the middle (240) and 170 lies 10 below the first third (160).
float SpectrumAnalyzerScreen::HeaderLineY(int line, int slices) {
  if (line == 0) return 10.0f;
  switch (slices) {
    case 1: return 35.0f;
    case 2: return 255.0f;
    case 3: return 170.0f;
    default: return 10.0f;
  }
}

std::wstring SpectrumAnalyzerScreen::BuildHeaderText(int line) const {
  const std::shared_ptr<WQRM::IFSpectrum>& source = graph_.GetSource();
  const std::shared_ptr<WQRM::IFSpectrumSnapshot> snapshot = source ? source->GetSnapshot() : nullptr;
  if (line == 1) {
    if (!snapshot) return std::wstring();
    std::wstring text = L"\"" + Settings::GetValueTextById(kTitle) + L"\" (" + Settings::GetValueTextById(kReceiverName) +
                        L"), ";
    if (IsTestMode()) text += snapshot->DescribeSettings();
    return text;
  }
  // Past this check the snapshot is used without a null test, so a source that reports data must
  // also hold a snapshot.
  if (!source || !source->HasSpectrumData()) return L"NO DATA";
  const SpectrumScreens::BandSelector::Item& item = bands_.Current();
  const auto band = static_cast<EFrequencyBand>(item.band);
  std::wstring text = item.text + (snapshot->IsInternalAntenna() ? L" Int" : L" Ext") + L"(";
  const double magnitude = snapshot->GetInterferenceMagnitude(band);
  // A missing magnitude is shown as "--", while the other figures are left out together with their
  // separators. A figure's place in the text is therefore not fixed.
  text += std::isnan(magnitude) ? L"--" : Fixed1(magnitude);
  const double mean = snapshot->GetAgcMean(band);
  if (!std::isnan(mean)) text += L"(" + Fixed1(mean) + L")";
  const double rms = snapshot->GetAgcRms(band);
  if (!std::isnan(rms)) text += L";" + Fixed1(rms);
  const double level = snapshot->GetSpectrumMean(band);
  if (!std::isnan(level)) text += L";" + Fixed1(level);
  text += L";" + std::to_wstring(snapshot->GetAveragesCount()) + L") " + snapshot->GetMeasurementTime();
  return text;
}

// The order of drawing matters, as later parts cover earlier ones: white background, black gaps,
// strips, then the header over the strips.
bool SpectrumAnalyzerScreen::DoDraw() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return true;
  const CGUIRect rect = GetAbsRect();
  gfx->SetForegroundColor(255, 255, 255, 255);
  gfx->FilledRect(rect.x1, rect.y1, rect.x2, rect.y2);
  gfx->SetForegroundColor(0, 0, 0, 255);
  for (const SpectrumScreens::SliceRect& gap : GetSliceGaps()) gfx->FilledRect(gap.x1, gap.y1, gap.x2, gap.y2);
  // A new canvas for each draw starts without a chosen font and checks afresh whether the display
  // is drawn with GL.
  SpectrumScreens::KitSliceCanvas canvas;
  for (const auto& slice : slices_) slice->Draw(canvas);

  const FontResource_t headerFont = headerFont_.Get();
  CFntWrap* fonts = CFntWrap::GetInstance();
  if (fonts && fonts->IsFontLoaded(headerFont)) {
    fonts->SetFont(headerFont);
    const int slices = SliceSetting();
    for (int line = 0; line < 2; ++line) {
      const eC_String text(BuildHeaderText(line));
      const float top = HeaderLineY(line, slices);
      // Set after the strips are drawn, since the canvas passes their colours to this same
      // graphics wrapper.
      gfx->SetForegroundColor(0, 128, 0, 255);
      fonts->Text(10, top, text);
    }
  }
  return true;
}
