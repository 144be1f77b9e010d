/*
 * Builds a page of map display options in its constructor and registers it under its screen id.
 * Three rows hold two half-width controls each, followed by two rows of full width. Commands open
 * other functions, while the value buttons and the check box are tied to settings by their ids.
 */
#include "Screens/MapScreens/MapViewScreen.h"

#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/CKP4IconButtonControl.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Core/Settings/SettingAccessors.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "MapControl/Commands/DrawScreenCommand.h"
#include "MapControl/Commands/MapScreenCommands.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Utils/Paths/PathHelpers.h"

namespace {

const Localization::ContextTexts Text(L"Map View");

// A command button showing the command's own caption and picture.
void AddOwnCaptionButton(ScreenBuilder& builder, const CGUICommandPtr& command) {
  // A command that is not a BasicCommand has no caption to ask for, so its button gets an empty
  // one.
  auto* shown = dynamic_cast<Commands::BasicCommand*>(command.get());
  builder.AddIconCommandButton(shown ? shown->GetCaption() : Localization::TranslatedText(),
                               ImageResource_t{}, ImageResource_t{}, command, nullptr);
}

// The initializer runs at program start, which makes the screen known by its id without other code
// naming the class.
const bool registered = RegisterScreen(MapViewScreen::kScreenId, L"Map View", &CreateScreen<MapViewScreen>, 8, 0);

}  // namespace

MapViewScreen::MapViewScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  AddOwnCaptionButton(*builder, CGUICommandPtr(Commands::MakeDrawScreenCommand()));
  AddOwnCaptionButton(*builder, CGUICommandPtr(new Commands::ViewAttributesCommand));
  grid.NextRow();
  AddOwnCaptionButton(*builder, CGUICommandPtr(new Commands::ShowMapPointsCommand));
  builder->AddValueButtonWithTemplate(Text(L"Cursor Motion"), "Stng/Common/MapDraw/CursorMotion", 0, nullptr);
  grid.NextRow();
  AddOwnCaptionButton(*builder, CGUICommandPtr(new Commands::EditLayersCommand));
  builder->AddBoundCheckBox(Text(L"Current Position"), "Stng/Maps/Draw/IsShowGpsPos");
  grid.SetRowGapNormal();
  grid.NextRow();
  // The half width is taken off before the full one is pushed, so each push has its own pop.
  builder->PopColumnWidth();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  // Read once, while the page is built. Without a background the button shows an empty value;
  // otherwise it shows the file's base name, not its whole path.
  const std::wstring background = Settings::GetValueTextById("Stng/Maps/Draw/BackgroundFilename");
  builder->AddValueTextButton(
      Text(L"Background Map"), eC_String(background.empty() ? std::wstring() : Util::GetFileBaseName(background)),
      CGUICommandPtr(new Commands::SwitchToScreen(kBackgroundMapsScreenId, ScreenArgsPtr(), Commands::kForward)),
      nullptr);
  grid.NextRow();
  builder->AddValueButtonWithTemplate(Text(L"Snap to Points Within"), "Stng/Maps/Draw/SnapToPoints", 0, nullptr);
  builder->PopColumnWidth();
  grid.Arrange();
}
