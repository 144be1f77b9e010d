#pragma once
// Screen 75 "Keypads Test": every hardware key in turn ("Start") or one key (its icon button).
// Each prompt waits 5 s for its key; while the screen is shown every key is swallowed, so Home
// and the other keys never leave it. Once a prompt has timed out, keys are still heard (logged)
// until the next prompt; a late press of the timed-out key closes the prompt and the key stays
// Failed.

#include <mutex>

#include "Screens/Diagnostics/Screens/CKP4LocalTestScreenBase.h"

namespace Diagnostics {

class CKP4LocalTestPartialModelBase;

namespace Screens {

class CKP4KeypadsTestScreen : public CKP4LocalTestScreenBase {
 public:
  static constexpr int kScreenId = 75;
  static constexpr int kPromptSeconds = 5;
  static constexpr int kKeysPerRow = 5;

  explicit CKP4KeypadsTestScreen(const ScreenCreateArgs& args);

  void CreateContent(CKP4BaseScreenDtoPtr dto) override;
  bool OnKeyDown(int key) override;

  void PromptCurrentKey();
  // The awaited key came: the prompt closes.
  void StopWaiting();
  // The prompt ran out: the screen still waits, but the key's failure stands.
  void EndWaiting();
  void ShowKeyResult(CKP4LocalTestPartialModelBase& key);
  bool IsWaiting() const { return waiting_; }

 private:
  std::recursive_mutex lock_;
  bool waiting_ = false;
  bool timedOut_ = false;
};

}  // namespace Screens
}  // namespace Diagnostics
