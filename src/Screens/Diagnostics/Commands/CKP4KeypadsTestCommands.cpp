/*
 * Walks the keys by moving the model's current position. Starting puts it on the first partial and
 * asks the screen for a prompt; each walk time-out fails the key at that position, steps on and
 * prompts again until the end is reached. The single-key commands hold their own key instead and
 * never advance the position themselves.
 */
#include "Screens/Diagnostics/Commands/CKP4KeypadsTestCommands.h"

#include "Diagnostics/Models/CKP4KeypadsTestCombinedModel.h"
#include "Diagnostics/Models/TestResult.h"
#include "Screens/Diagnostics/Screens/CKP4KeypadsTestScreen.h"

namespace Diagnostics {
namespace Commands {
namespace KeypadsTest {

CKP4KeyPadsTestCommandBase::CKP4KeyPadsTestCommandBase(Screens::CKP4KeypadsTestScreen* screen, Keys* model)
    : CKP4TestCommandBase(screen), model_(model) {}

Screens::CKP4KeypadsTestScreen* CKP4KeyPadsTestCommandBase::GetKeypadsScreen() const {
  return static_cast<Screens::CKP4KeypadsTestScreen*>(GetScreen());
}

void CKP4KeyPadsTestCommand::Do() {
  if (!model_) return;
  // PromptCurrentKey is given no key, so the position has to be set before it is called.
  model_->GetCurrentPosition() = model_->GetPartials().begin();
  model_->SetRunning(true);
  GetKeypadsScreen()->PromptCurrentKey();
}

void CKP4KeyPadsTestTimeoutCommand::Do() {
  if (!model_) return;
  Screens::CKP4KeypadsTestScreen* screen = GetKeypadsScreen();
  screen->EndWaiting();
  // A reference, so the increment below moves the model's own position.
  auto& position = model_->GetCurrentPosition();
  // At the end there is no key to fail, and dereferencing the position would be invalid.
  if (position == model_->GetPartials().end()) return;
  (*position)->SetResult(Failed);
  // Must come before the increment, after which the position denotes the next key or the end.
  screen->ShowKeyResult(**position);
  ++position;
  if (position == model_->GetPartials().end()) {
    model_->SetRunning(false);
    return;
  }
  screen->PromptCurrentKey();
}

CKP4SingleKeyPadTestCommand::CKP4SingleKeyPadTestCommand(Screens::CKP4KeypadsTestScreen* screen, Keys* model, Key* key)
    : CKP4KeyPadsTestCommandBase(screen, model), key_(key) {}

void CKP4SingleKeyPadTestCommand::Do() {
  if (!model_ || !key_) return;
  // The running flag is left as it is; only the selection changes.
  model_->SelectPartial(key_);
  GetKeypadsScreen()->PromptCurrentKey();
}

CKP4SingleKeyPadTestTimeoutCommand::CKP4SingleKeyPadTestTimeoutCommand(Screens::CKP4KeypadsTestScreen* screen,
                                                                       Keys* model, Key* key)
    : CKP4KeyPadsTestCommandBase(screen, model), key_(key) {}

void CKP4SingleKeyPadTestTimeoutCommand::Do() {
  if (!key_) return;
  // The prompt is over: a late press of the key must not turn the recorded failure into a pass.
  GetKeypadsScreen()->EndWaiting();
  // The result goes to the stored key, not to whatever the current position denotes.
  key_->SetResult(Failed);
  GetKeypadsScreen()->ShowKeyResult(*key_);
}

}  // namespace KeypadsTest
}  // namespace Commands
}  // namespace Diagnostics
