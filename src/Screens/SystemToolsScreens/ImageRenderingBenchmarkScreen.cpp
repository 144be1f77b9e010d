#include "Screens/SystemToolsScreens/ImageRenderingBenchmarkScreen.h"

#include <algorithm>

#include "Commands/CommandWithHandler.h"
#include "Commands/SettingEdits/SettingEditCommands.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/CKP4HomeScreenButton.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Window/CKP4Window.h"
#include "GuiKit/Resources/CGUIResourceManager.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/FormatTranslated.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/SystemToolsScreens/AnimationCommands.h"

using namespace SystemToolsScreens;

namespace {

constexpr const wchar_t* kContext = L"Image Rendering Benchmark";
constexpr int kSpread = 3;

[[maybe_unused]] const bool registered =
    RegisterScreen(ImageRenderingBenchmarkScreen::kScreenId, kContext,
                   &CreateScreen<ImageRenderingBenchmarkScreen>, ScreenStyles::kSettings, 1);

std::wstring Fill(const wchar_t* format, int value) {
  return Localization::FormatTranslated(ScreenBases::Text(format, kContext), value).Str();
}

}  // namespace

ImageRenderingBenchmarkScreen::ImageRenderingBenchmarkScreen(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  // The images the program holds at this moment: what a screen full of them costs to draw.
  const CGUIResourceManager& resources = CGUIResourceManager::Instance();
  for (int id = 1; id <= kLastImageId; ++id)
    if (resources.GetImageClaimCount(ImageResource_t{id}) > 0) images_.emplace_back(ImageResource_t{id});
  pageCount_ = static_cast<int>(images_.size()) / kTiles;
  SCREEN_MODEL::ImageRenderingBenchmarkModel& model = GetModel();
  range_ = FontBenchmarkRange::FromTexts(*model.first, *model.last, L"0", pageCount_);
  *model.first = std::to_wstring(range_.firstPage);
  *model.last = std::to_wstring(range_.lastPage);
  page_ = range_.firstPage;

  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthOneFifth());
  builder->PushRowHeight(layout.GetButtonHeight());
  const Commands::BasicCommandPtr startStop = Commands::BasicCommandPtr(new Commands::AutoStartStopAnimationCommand(this));
  // The caption comes from the command, and so does the builder's id (none of its own).
  CKP4ButtonControl* start = builder->AddCaptionedCommandButton(startStop);
  // Without a whole page there is nothing to cycle through: Start explains that instead, keeping
  // the caption it took.
  if (start && pageCount_ <= 0)
    start->SetCommand(CGUICommandPtr(new Commands::CommandWithHandler([] {
      ShowMessageBox(ScreenBases::Text(L"Too few images for a page.", kContext).Text, 0, 1);
    })));
  pageLabel_ = builder->AddLabel(ScreenBases::Untranslated(L""));
  rate_ = builder->AddLabel(ScreenBases::Untranslated(L""));
  // The values are shown as the screen took them; they are edited in the model.
  builder->AddCommandButton(ScreenBases::Untranslated(Fill(L"First : %1%", range_.firstPage).c_str()),
                            CGUICommandPtr(new Commands::EditValueByKeyboardCommand(model.first)));
  builder->AddCommandButton(ScreenBases::Untranslated(Fill(L"Last : %1%", range_.lastPage).c_str()),
                            CGUICommandPtr(new Commands::EditValueByKeyboardCommand(model.last)));
  builder->PopRowHeight();
  builder->PopColumnWidth();
  // The home screen's tiles, seven a row spread over the width as on Home.
  builder->PushColumnWidth(layout.GetHomeButtonWidth());
  builder->PushRowHeight(layout.GetHomeButtonHeight());
  grid.SetRowGap(0.0f);
  for (int row = 0; row < kTiles / kColumns; ++row) {
    grid.NextRow();
    grid.SetRowGap(0.0f);
    grid.SetRowAlignment(kSpread);
    for (int column = 0; column < kColumns; ++column) {
      const std::wstring caption =
          (Localization::FormatTranslated(ScreenBases::Text(L"%1%, %2%", kContext), row) % std::to_wstring(column)).Str();
      tiles_[static_cast<std::size_t>(row * kColumns + column)] = builder->AddHomeScreenButton(
          ScreenBases::Untranslated(caption.c_str()), ImageResource_t{}, kHomeScreenId);
    }
  }
  builder->PopRowHeight();
  builder->PopColumnWidth();
  grid.Arrange();
  if (pageCount_ > 0) ShowPage(page_);
  rateTimer_.Start();
}

ImageRenderingBenchmarkScreen::~ImageRenderingBenchmarkScreen() {
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
}

int ImageRenderingBenchmarkScreen::GetTileImage(int tile) const {
  return tile >= 0 && tile < kTiles ? shown_[static_cast<std::size_t>(tile)] : 0;
}

void ImageRenderingBenchmarkScreen::ShowPage(int page) {
  for (int k = 0; k < kTiles; ++k) {
    const std::size_t entry = static_cast<std::size_t>(kTiles * page + k);
    const int image = entry < images_.size() ? images_[entry].Get() : 0;
    shown_[static_cast<std::size_t>(k)] = image;
    if (CKP4HomeScreenButton* tile = tiles_[static_cast<std::size_t>(k)])
      tile->SetImage(ImageResource_t{image});
  }
}

void ImageRenderingBenchmarkScreen::DoAnimate(const eC_Value&) {
  if (pageCount_ == 0) return;
  ++page_;
  if (page_ > range_.lastPage) page_ = 0;
  ++frames_;
  ShowPage(page_);
  if (pageLabel_) pageLabel_->SetTextIfChanged(eC_String(Fill(L"Page: %1%", page_).c_str()));
  if (CKP4Window* window = GetMainWindow())
    window->InvalidateArea();
  else
    InvalidateArea();
  const float elapsed = rateTimer_.GetElapsedSeconds();
  if (elapsed > 1.0f && rate_) {
    const double rate = static_cast<double>(frames_) / elapsed;
    rate_->SetTextIfChanged(Localization::FormatTranslated(ScreenBases::Text(L"FPS: %1$.1f", kContext), rate).GetString());
    rateTimer_.Restart();
    frames_ = 0;
  }
}
