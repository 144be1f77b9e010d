/*
 * Fills the caller's grid with three centred rows, each control tied to the setting named for it
 * in `settings`, and then arranges the grid.
 */
#include "Screens/CameraScreens/MediaStorageLayout.h"

#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "Screens/CameraScreens/CameraScreenText.h"

namespace CameraScreens {

namespace {
constexpr int kCentred = 2;
}

void BuildMediaStorageLayout(ScreenBuilder& builder, float columnWidth, float verticalGap,
                             const MediaStorageSettings& settings) {
  GridLayout& grid = builder.GetGrid();
  builder.PushColumnWidth(columnWidth);
  grid.defaultAlignment = kCentred;
  grid.NextRow();
  builder.AddValueButton(Text(settings.valueCaption, settings.context), settings.valueSetting, 0);
  // A gap has to be set before the `NextRow` it applies to: `verticalGap` parts the button from
  // the first box, the 0 below joins the boxes.
  grid.SetRowGap(verticalGap);
  grid.NextRow();
  builder.AddBoundCheckBox(Text(L"Record in Internal Memory", settings.context), settings.internalMemorySetting);
  grid.SetRowGap(0);
  grid.NextRow();
  builder.AddBoundCheckBox(Text(L"Record in SD Card", settings.context), settings.sdCardSetting);
  grid.SetRowGap(verticalGap);
  grid.Arrange();
}

}  // namespace CameraScreens
