#include "Screens/Diagnostics/Screens/CKP4KeypadsTestScreen.h"

#include "Controls/Buttons/CKP4IconButtonControl.h"
#include "Screens/Diagnostics/Screens/IconCellSize.h"
#include "Core/Ports/ReceiverPortHost.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Diagnostics/Commands/CKP4KeypadsTestCommands.h"
#include "Screens/Diagnostics/Controls/CKP4ApplicationLockControl.h"
#include "Diagnostics/Models/CKP4KeypadsTestCombinedModel.h"
#include "Diagnostics/Models/CKP4LocalTestsModel.h"
#include "Diagnostics/Models/TestResult.h"
#include "Utils/Logging/Log.h"

namespace Diagnostics {
namespace Screens {
namespace {

using namespace Commands::KeypadsTest;

const char* const kContext = "Keypads Test";


Keys* KeysModel() { return CKP4LocalTestsModel::GetInstance().GetModelAs<Keys>(CKP4KeypadsTestScreen::kScreenId); }

bool IsTestedKey(int key) { return (key >= 1 && key <= 5) || key == 12 || (key >= 15 && key <= 23); }

int ControllingMode() {
  Core::IReceiverPortHost* host = Core::GetReceiverPortHost();
  return host ? host->GetControllingMode() : 0;
}

const bool registered = RegisterScreen(CKP4KeypadsTestScreen::kScreenId, L"Keypads Test", &CreateScreen<CKP4KeypadsTestScreen>, 8, 1);

}  // namespace

CKP4KeypadsTestScreen::CKP4KeypadsTestScreen(const ScreenCreateArgs& args) : CKP4LocalTestScreenBase(args) {
  Keys* model = KeysModel();
  const bool ownBoard = ControllingMode() == 1;
  SetTemplate(std::make_unique<CKP4TestScreenTemplate>(
      model, "Press the start key to start automated keypads test or",
      "press the appropriate button to test related key manually.",
      CGUICommandPtr(new CKP4KeyPadsTestCommand(this, model)), CGUICommandPtr(), CGUICommandPtr(), CGUICommandPtr(),
      ownBoard ? 77 : 73, ownBoard ? 72 : 76));
}

void CKP4KeypadsTestScreen::CreateContent(CKP4BaseScreenDtoPtr) {
  GridLayout& grid = builder->GetGrid();
  AddInstructionsAndStart(kContext, layout.GetButtonHeightHalf() - 5, true);
  grid.SetRowGapSmall();
  grid.NextRow();

  Keys* model = dynamic_cast<Keys*>(GetTemplate()->GetModel());
  if (!model) return;
  // A seventh of the width holds a key's icon and "OK" beside it; the icon button fits a taller
  // icon into its own frame, which stays within the small gap between the rows.
  const IconCellSize cell{layout.GetButtonWidthWhole() / 7, layout.GetButtonHeight() - 5};
  builder->PushColumnWidth(cell.width);
  builder->PushRowHeight(cell.height);
  int inRow = 0;
  for (auto& partial : model->GetPartials()) {
    auto* key = static_cast<Key*>(partial.get());
    CKP4IconButtonControl* button = builder->AddIconCommandButton(
        eC_String(key->GetResultText()), ImageResource_t{key->GetIconId()},
        ImageResource_t{key->GetFocusedIconId()},
        CGUICommandPtr(new CKP4SingleKeyPadTestCommand(this, model, key)), nullptr);
    key->SetControl(button);
    if (++inRow == kKeysPerRow) {
      inRow = 0;
      grid.SetRowGapSmall();
      grid.NextRow();
    }
  }
  if (inRow != 0) {
    grid.SetRowGapSmall();
    grid.NextRow();
  }
  builder->PopRowHeight();
  builder->PopColumnWidth();
}

void CKP4KeypadsTestScreen::ShowKeyResult(CKP4LocalTestPartialModelBase& key) {
  auto* button = dynamic_cast<CKP4IconButtonControl*>(key.GetControl());
  if (!button) return;
  button->SetCaption(eC_String(key.GetResultText()));
  button->InvalidateArea();
}

void CKP4KeypadsTestScreen::PromptCurrentKey() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Keys* model = KeysModel();
  if (!model) return;
  auto* key = static_cast<Key*>(model->GetCurrentPartial());
  if (!key) return;
  waiting_ = true;
  timedOut_ = false;
  const eC_String text = eC_String(" Please Press and Release The ") + eC_String(key->GetName()) + eC_String(".");
  CGUICommandPtr timeout = model->IsRunning()
                               ? CGUICommandPtr(new CKP4KeyPadsTestTimeoutCommand(this, model))
                               : CGUICommandPtr(new CKP4SingleKeyPadTestTimeoutCommand(this, model, key));
  ShowApplicationLock(text, kPromptSeconds, timeout);
}

void CKP4KeypadsTestScreen::StopWaiting() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  waiting_ = false;
  timedOut_ = false;
  HideApplicationLock();
}

void CKP4KeypadsTestScreen::EndWaiting() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  timedOut_ = true;
  // Closing the box later (a key, leaving the screen) must not run the time-out a second time.
  if (Controls::CKP4ApplicationLockControl* box = GetLockControl()) box->ClearCompletion();
}

bool CKP4KeypadsTestScreen::OnKeyDown(int keyId) {
  if (!waiting_) return true;
  Util::Log("(CKP4KeypadsTestScreen) Key Pressed Code = " + std::to_string(keyId) + "\n", true, 0);
  Keys* model = KeysModel();
  if (!model || !IsTestedKey(keyId)) return true;
  if (timedOut_) {
    // Too late for a pass: the awaited key only closes the prompt, and its failure stands.
    const CKP4LocalTestPartialModelBase* key = model->GetCurrentPartial();
    if (key && key->GetId() == keyId) StopWaiting();
    return true;
  }
  if (!model->SetCurrentPartialResult(keyId, Passed)) return true;
  if (CKP4LocalTestPartialModelBase* key = model->GetCurrentPartial()) ShowKeyResult(*key);
  // The box is closed while its count runs, so no time-out follows.
  StopWaiting();
  if (!model->IsRunning()) return true;
  auto& position = model->GetCurrentPosition();
  ++position;
  if (position == model->GetPartials().end()) {
    model->SetRunning(false);
    return true;
  }
  PromptCurrentKey();
  return true;
}

}  // namespace Screens
}  // namespace Diagnostics
