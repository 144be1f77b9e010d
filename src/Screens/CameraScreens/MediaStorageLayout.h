#pragma once
// The layout the photo screens of both cameras and the voice screen share: the value button of
// when (or how long) to record, then the two storage boxes directly on top of each other. The
// boxes are independent: both, one or neither may be on.

class ScreenBuilder;

namespace CameraScreens {

struct MediaStorageSettings {
  const wchar_t* context;
  const wchar_t* valueCaption;
  const char* valueSetting;
  const char* internalMemorySetting;
  const char* sdCardSetting;
};

void BuildMediaStorageLayout(ScreenBuilder& builder, float columnWidth, float verticalGap,
                             const MediaStorageSettings& settings);

}  // namespace CameraScreens
