#pragma once
// "Audio Files" (12): the voice notes attached to surveyed objects in the map database, in the
// scope and order chosen on "Points to Show". The chosen note is played, its object shown on the
// map, or the note deleted after a question (the map store deletes only files of its own
// folders). Reading the list shows "Reading database..." first; a sound started here stops when
// the screen goes.

#include <memory>
#include <string>
#include <vector>

#include "ScreenFramework/Manager/BaseListScreen.h"
#include "Utils/Text/Guid.h"

class CKP4ButtonControl;

class CKP4AudioFilesScreen : public BaseListScreen {
 public:
  static constexpr int kScreenId = 12;
  static constexpr int kAudioResourceType = 10;
  static constexpr int kFilterScreenId = 173;

  explicit CKP4AudioFilesScreen(const ScreenCreateArgs& args);
  ~CKP4AudioFilesScreen() override;

  // Starts the wait operation that reads the list.
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  // A pointer click on Play plays the chosen note here too (its command, posted by the button,
  // plays it again); any other click is left to the base screen.
  bool DoClick(eC_Value absX, eC_Value absY) override;

  CKP4ButtonControl* GetPlayButton() const { return play_; }
  CKP4ButtonControl* GetSelectButton() const { return select_; }
  CKP4ButtonControl* GetDeleteButton() const { return delete_; }
  const GUID& GetSelectedResource() const { return selected_; }

  // The rows of the audio resources in scope, in the list command's order.
  void LoadAudioList();
  // Reads the list now and shows it, as the wait operation does once the first frames are drawn.
  void ShowAudioList();

 protected:
  // The chosen row's resource becomes the screen's and the select command's.
  void OnRowSelected(int row) override;

 private:
  void OnListLoaded();

  CKP4ButtonControl* select_ = nullptr;
  CKP4ButtonControl* play_ = nullptr;
  CKP4ButtonControl* delete_ = nullptr;
  GUID selected_{};
  CGUICommandPtr selectCommand_;
  CGUICommandPtr playCommand_;
  CGUICommandPtr deleteCommand_;
};
