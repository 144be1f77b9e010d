#pragma once
// Screen 444 "View Point Data": when one point was last measured, and its photos and voice
// records. The point is the one the opening command loaded into the model; leaving the screen
// stops a voice record that is playing.

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Points/ViewPointDataModel.h"

class CKP4ButtonControl;
class CKP4LabelControl;

class ViewPointDataScreen : public BaseScreenWithModel<SCREEN_MODEL::ViewPointDataModel> {
 public:
  static constexpr int kScreenId = 444;

  explicit ViewPointDataScreen(const ScreenCreateArgs& args);
  // Only the playback stops; the model stays active.
  void OnDeactivate() override;

  CKP4LabelControl* GetTitleLabel() const { return title_; }
  CKP4ButtonControl* GetImagesButton() const { return images_; }
  CKP4ButtonControl* GetAudioButton() const { return audio_; }

 private:
  CKP4LabelControl* title_ = nullptr;
  CKP4ButtonControl* images_ = nullptr;
  CKP4ButtonControl* audio_ = nullptr;
};
