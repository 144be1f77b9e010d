/*
 * Lays out the benchmark page, starts a run and shows its outcome. A click calls PrepareBenchmark,
 * then hands StartRun and the derived RunBenchmark to the wait operation. Between StartRun and
 * FinishRun the derived code takes samples and asks whether time is up; FinishRun then fills the
 * labels and copies the strip that DoDraw paints. All times are seconds since startTime_, so the
 * clock has to stay the same during a run.
 */
#include "Screens/SystemToolsScreens/BaseBenchmarkScreen.h"

#include <chrono>

#include <boost/format.hpp>

#include "Commands/CommandWithHandler.h"
#include "Controls/Base/StyleValues.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Utils/Logging/Log.h"

using namespace SystemToolsScreens;

namespace {

constexpr const wchar_t* kContext = L"No name group";
constexpr float kStripTop = 330;
constexpr float kStripBottom = 600;

// A function-local static is built on first use, so a clock can be installed at any point of
// start-up. An empty function means the steady clock.
BaseBenchmarkScreen::Clock& InstalledClock() {
  static BaseBenchmarkScreen::Clock clock;
  return clock;
}

float SteadySeconds() {
  using namespace std::chrono;
  return duration_cast<duration<float>>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void BaseBenchmarkScreen::SetClock(Clock clock) { InstalledClock() = std::move(clock); }

// Makes the same clock choice as StartRun: the difference means something only when both readings
// come from one clock.
float BaseBenchmarkScreen::Elapsed() const {
  return (InstalledClock() ? InstalledClock()() : SteadySeconds()) - startTime_;
}

BaseBenchmarkScreen::BaseBenchmarkScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  grid.UseSmallGap();
  builder->AddDefaultCommandButton(
      ScreenBases::Text(L"Run benchmark", kContext),
      CGUICommandPtr(new Commands::CommandWithHandler([this] { OnRunBenchmark(); })));
  builder->AddValueButtonWithTemplate(ScreenBases::Text(L"Benchmark time (sec)", kContext), kDurationSetting,
                                      0, nullptr);
  grid.UseZeroGap();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->PushRowHeight(layout.GetButtonHeightHalf());
  grid.NextRow();
  builder->PushRowHeight(layout.GetLabelHeight());
  // The labels start empty. Label n later takes pause n and line colour n.
  for (std::size_t line = 0; line < lines_.size(); ++line) {
    lines_[line] = builder->AddLabel(ScreenBases::Untranslated(L""));
    grid.NextRow();
  }
  // Undoes the five pushes in reverse: label height, half height, whole width, button height, half
  // width.
  builder->PopRowHeight();
  builder->PopRowHeight();
  builder->PopColumnWidth();
  builder->PopRowHeight();
  builder->PopColumnWidth();
  grid.Arrange();
}

std::wstring BaseBenchmarkScreen::GetResultText(int line) const {
  // An index outside the lines, or a label the builder did not deliver, gives an empty text.
  if (line < 0 || line >= static_cast<int>(lines_.size()) || !lines_[static_cast<std::size_t>(line)]) return {};
  return lines_[static_cast<std::size_t>(line)]->GetLabel()->GetText().ToWide();
}

void BaseBenchmarkScreen::OnRunBenchmark() {
  // A click during a run must not reset the start time and the sampler under it.
  if (running_) return;
  PrepareBenchmark();
  // The message is drawn first; the run starts at the wait operation's next tick.
  StartWaitOperation(
      [this] {
        StartRun();
        RunBenchmark();
      },
      [] { DrawCenteredText(eC_String(L"Running benchmark...")); }, 0, {});
}

void BaseBenchmarkScreen::StartRun() {
  running_ = true;
  startTime_ = InstalledClock() ? InstalledClock()() : SteadySeconds();
  // The duration is read at each start, so an edited setting counts from the next run on.
  sampler_.Start(static_cast<int>(GetWidth()), static_cast<float>(Settings::GetValueDoubleById(kDurationSetting)), 0.0f);
  // An empty strip keeps DoDraw from painting the previous run's colours during this one.
  strip_.clear();
}

bool BaseBenchmarkScreen::IsTimeUp() const { return sampler_.IsTimeUp(Elapsed()); }

void BaseBenchmarkScreen::TakeSample() { sampler_.Sample(Elapsed()); }

void BaseBenchmarkScreen::ClearResults() {
  for (CKP4LabelControl* line : lines_)
    if (line) line->SetTextIfChanged(eC_String());
}

void BaseBenchmarkScreen::FinishRun() {
  running_ = false;
  ClearResults();
  // The placeholders are numbered, so a translation may swap them. A pause with min 1.5 and length
  // 0.25 reads "Start time: 1.50000  sec, Duration: 0.25000 sec".
  const std::wstring format =
      ScreenBases::Text(L"Start time: %1$.5f  sec, Duration: %2$.5f sec", kContext).Text.ToWide();
  std::size_t index = 0;
  for (const TimeRange& pause : sampler_.LongestPauses()) {
    if (index >= lines_.size()) break;
    CKP4LabelControl* line = lines_[index];
    if (line) {
      std::wstring text;
      // A translation with broken or mismatched placeholders makes boost throw; the unformatted
      // text is shown then.
      try {
        text = (boost::wformat(format) % pause.min % pause.Length()).str();
      } catch (const boost::io::format_error&) {
        text = format;
      }
      line->SetTextIfChanged(eC_String(text.c_str()));
      TextStyleValues style = line->GetStoredTextStyle();
      const ContinuitySampler::Colour& colour = ContinuitySampler::kLineColours[index];
      style.SetColor(StyleColor::FromStyle({colour[0], colour[1], colour[2], colour[3]}));
      line->SetTextStyle(style);
    }
    // Counts missing labels too, which keeps label, pause and colour in step.
    ++index;
  }
  strip_ = sampler_.Strip();
  stripVisible_ = true;
  InvalidateArea();
}

// Hiding empties the result lines but keeps strip_, so showing it again brings back the colours
// without the texts.
void BaseBenchmarkScreen::SetStripVisible(bool visible) {
  stripVisible_ = visible;
  if (!visible) ClearResults();
  InvalidateArea();
}

bool BaseBenchmarkScreen::DoDraw() {
  CKP4BaseScreen::DoDraw();
  if (!strip_.empty() && stripVisible_) {
    if (CGfxWrap* gfx = CGfxWrap::GetInstance()) {
      const float left = GetAbsXPos();
      // One vertical line per strip entry, one pixel apart, cut off at the screen's current width.
      for (std::size_t x = 0; x < strip_.size() && x < static_cast<std::size_t>(GetWidth()); ++x) {
        const ContinuitySampler::Colour& c = strip_[x];
        gfx->SetForegroundColor(c[0], c[1], c[2], c[3]);
        gfx->Line(left + static_cast<float>(x), kStripTop, left + static_cast<float>(x), kStripBottom);
      }
    }
  }
  DrawWaitState();
  // Covers runs that go on across several frames, after the wait operation has handed over.
  if (running_) DrawCenteredText(eC_String(L"Running benchmark..."));
  return true;
}
