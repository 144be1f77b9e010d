#include "Screens/SystemToolsScreens/ForTestScreen.h"
#include "Enumerations/StyleEnumerations.h"

#include "Commands/CommandWithHandler.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Sliders/CKP4Slider.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/SystemToolsScreens/UhfGnssLogObserver.h"
#include "Utils/FileSystem/Directory.h"
#include "Utils/Paths/FolderRoots.h"

namespace {

constexpr const wchar_t* kContext = L"For Tests";
constexpr ImageResource_t kBarImage = IMG_CONTROLS_SUPPORT_HORIZONTALBLUELONG;
constexpr ImageResource_t kBarBackgroundImage = IMG_CONTROLS_SUPPORT_HORIZONTALGREYLONG;

[[maybe_unused]] const bool registered = RegisterScreen(
    ForTestScreen::kScreenId, kContext, &CreateScreen<ForTestScreen>, ScreenStyles::kSettings, 1);

}  // namespace

ForTestScreen::ForTestScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthOneThird());
  grid.NextRow();
  builder->AddCommandButton(
      ScreenBases::Text(L"Enable uhf->gnss Logging", kContext),
      CGUICommandPtr(new Commands::CommandWithHandler([this] { SetUhfLogging(true); })));
  builder->AddCommandButton(
      ScreenBases::Text(L"Disable uhf->gnss Logging", kContext),
      CGUICommandPtr(new Commands::CommandWithHandler([this] { SetUhfLogging(false); })));
  status_ = builder->AddLabelSized(Localization::TranslatedText(eC_String()), nullptr, false);
  ShowStatus();
  // The page's progress bar, kept hidden: nothing on it reports progress yet.
  bar_ = CreateProgressBar(this, 10, 110, 170, 20, kBarImage, kBarBackgroundImage, 0, 100, 0, 0);
  if (bar_) bar_->SetInvisible(true);
  grid.NextRow();
  builder->AddMenuButton(ScreenBases::Text(L"Test apply button", kContext), kApplyTestScreenId);
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->AddBoundCheckBox(ScreenBases::Untranslated(L"Is old map data base used"),
                            "Stng/Common/UormSelector/IsOldUormUsed");
  builder->PopColumnWidth();
  grid.Arrange();
}

void ForTestScreen::SetUhfLogging(bool on) {
  DataStreamObserver::IUhfGnssLogObserver& logger = DataStreamObserver::GetUhfGnssLogObserver();
  if (on)
    logger.Start(Util::FileSystem::Directory(
        new Util::FileSystem::WStringDevice(Util::GetFolderRoot(Util::FolderRoot::InternalVolume))));
  else
    logger.Stop();
  // What the logger does, not what was asked: a log that could not start reads "DISABLED".
  ShowStatus();
}

void ForTestScreen::ShowStatus() {
  if (!status_) return;
  const bool running = DataStreamObserver::GetUhfGnssLogObserver().IsStarted();
  status_->SetTextIfChanged(ScreenBases::Text(running ? L"ENABLED" : L"DISABLED", kContext).Text);
  status_->InvalidateArea();
}
