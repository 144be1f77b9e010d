/*
 * Shows a sample text in three fonts at a time, moves on a page with each animation callback and
 * reports the frame rate. The constructor takes the typed range from the model once and builds the
 * captions and samples from it. Later edits go to the strings held by the model, while the running
 * screen keeps its own range_. DoAnimate does the rest: it picks the fonts, asks for a redraw and
 * updates the page and rate labels.
 */
#include "Screens/SystemToolsScreens/FontRenderingBenchmarkScreen.h"

#include "Commands/SettingEdits/SettingEditCommands.h"
#include "Controls/Base/StyleValues.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Window/CKP4Window.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/FormatTranslated.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/SystemToolsScreens/AnimationCommands.h"

using namespace SystemToolsScreens;

namespace {

constexpr const wchar_t* kContext = L"Font Rendering Benchmark";

[[maybe_unused]] const bool registered =
    RegisterScreen(FontRenderingBenchmarkScreen::kScreenId, kContext,
                   &CreateScreen<FontRenderingBenchmarkScreen>, ScreenStyles::kSettings, 1);

// The translated format filled with its one value, as the translation spells the placeholder.
template <class Value>
std::wstring WithNumber(const wchar_t* format, Value value) {
  return Localization::FormatTranslated(ScreenBases::Text(format, kContext), value).Str();
}

}  // namespace

FontRenderingBenchmarkScreen::FontRenderingBenchmarkScreen(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  rateTimer_.Start();
  // The program's fonts: ids 1 to 105.
  fonts_.reserve(kMaxFonts);
  for (int id = 1; id <= kMaxFonts; ++id) fonts_.emplace_back(FontResource_t{id});
  fontCount_ = static_cast<int>(fonts_.size());
  // Three fonts make a page, so 105 give 35 pages, numbered 0 to 34.
  pageCount_ = fontCount_ / 3;
  SCREEN_MODEL::FontRenderingBenchmarkModel& model = GetModel();
  // The corrected values are written back, so the model holds what the screen uses: a last page of
  // "40" becomes "34" when there are 35 pages.
  range_ = FontBenchmarkRange::FromTexts(*model.first, *model.last, *model.length, pageCount_);
  *model.first = std::to_wstring(range_.firstPage);
  *model.last = std::to_wstring(range_.lastPage);
  *model.length = std::to_wstring(range_.length);

  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthOneFifth());
  builder->PushRowHeight(layout.GetButtonHeight());
  const Commands::BasicCommandPtr startStop = Commands::BasicCommandPtr(new Commands::AutoStartStopAnimationCommand(this));
  // The buttons carry the ids the builder gives them: the start/stop button none of its own
  // (its caption comes from the command), the others their captions with the numbers filled in.
  builder->AddCaptionedCommandButton(startStop);
  // The values are shown as the screen took them; they are edited in the model.
  const struct {
    const wchar_t* format;
    int value;
    std::shared_ptr<std::wstring> holder;
  } fields[] = {{L"First : %1%", range_.firstPage, model.first},
                {L"Last : %1%", range_.lastPage, model.last},
                {L"Length : %1%", range_.length, model.length}};
  // Each caption is a text made now, while its command shares the model's string, so the caption
  // does not follow that string by itself.
  for (const auto& field : fields)
    builder->AddCommandButton(ScreenBases::Untranslated(WithNumber(field.format, field.value).c_str()),
                              CGUICommandPtr(new Commands::EditValueByKeyboardCommand(field.holder)));
  grid.NextRow();
  pageLabel_ = builder->AddLabel(ScreenBases::Untranslated(L""));
  rate_ = builder->AddLabel(ScreenBases::Untranslated(L""));
  builder->PopColumnWidth();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  // All samples carry the same text, so only the font differs from one to the next.
  const std::wstring sample = range_.SampleText();
  for (CKP4LabelControl*& label : samples_) {
    grid.NextRow();
    label = builder->AddLabel(ScreenBases::Untranslated(sample.c_str()));
  }
  builder->PopColumnWidth();
  builder->PopRowHeight();
  grid.Arrange();
}

// The animation may still be running when the screen goes; the timer must not call it afterwards.
FontRenderingBenchmarkScreen::~FontRenderingBenchmarkScreen() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

void FontRenderingBenchmarkScreen::DoAnimate(const eC_Value&) {
  ++page_;
  if (page_ > range_.lastPage) page_ = 0;
  ++frames_;
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    // Page 4 takes positions 12, 13 and 14, which are font ids 13 to 15, since ids start at 1 and
    // positions at 0.
    const std::size_t position = static_cast<std::size_t>(3 * page_) + i;
    if (!samples_[i] || position >= static_cast<std::size_t>(fontCount_)) continue;
    // The stored style is changed in its font alone and set again, so alignment and the other
    // values stay.
    TextStyleValues style = samples_[i]->GetStoredTextStyle();
    style.SetFont(fonts_[position].Get());
    samples_[i]->SetTextStyle(style);
  }
  if (pageLabel_) pageLabel_->SetTextIfChanged(eC_String(WithNumber(L"Page: %1%", page_).c_str()));
  // Every frame asks for the whole window to be redrawn, or for the screen's own area when there
  // is no main window.
  if (CKP4Window* window = GetMainWindow())
    window->InvalidateArea();
  else
    InvalidateArea();
  // The rate is an average over slightly more than a second: 45 frames in 1.5 seconds read 30.0.
  // Timer and frame count start again together, so each reading covers only its own span.
  const float elapsed = rateTimer_.GetElapsedSeconds();
  if (elapsed > 1.0f && rate_) {
    rate_->SetTextIfChanged(eC_String(WithNumber(L"FPS: %1$.1f", static_cast<double>(frames_) / elapsed).c_str()));
    rateTimer_.Restart();
    frames_ = 0;
  }
}
