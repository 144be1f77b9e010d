/*
 * Builds the voice recording screen and keeps it current. The constructor lays out picture, button
 * and duration label, then registers for a timer callback. Each callback reads the shared recorder
 * through Commands::GetVoiceInput, so the screen holds no recording state of its own and can show
 * a recording that was started before it opened. storageAvailable_, set by ApplyStorageChoice,
 * decides both whether the button carries a command and whether seconds are shown.
 */
#include "Screens/MediaScreens/CKP4MicrophoneAbstractScreen.h"

#include <string>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Wrappers/KitControls.h"
#include "Core/Media/MediaFolders.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/MediaScreens/CommandMicrophone.h"
#include "Sound/SoundIn.h"

namespace {

// The second registration runs only if the first succeeded, so the flag is true only when both
// screens are registered.
const bool registered =
    RegisterScreen(CKP4RecordVoiceScreen::kScreenId, L"Record Voice", &CreateScreen<CKP4RecordVoiceScreen>, 6, 0) &&
    RegisterScreen(CKP4AppendVoiceScreen::kScreenId, L"Append Voice", &CreateScreen<CKP4AppendVoiceScreen>, 6, 0);

// Without a graphics wrapper the size is 0, so the constructor still gets a usable number.
unsigned ImageHeight(ImageResource_t image) {
  const CGfxWrap* gfx = CGfxWrap::GetInstance();
  return gfx ? gfx->GetImgHeight(image) : 0;
}

unsigned ImageWidth(ImageResource_t image) {
  const CGfxWrap* gfx = CGfxWrap::GetInstance();
  return gfx ? gfx->GetImgWidth(image) : 0;
}

}  // namespace

CKP4MicrophoneAbstractScreen::CKP4MicrophoneAbstractScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApplyVariant2();
  const auto pictureWidth = static_cast<eC_Value>(ImageWidth(IMG_CONTROLS_MICROPHONEACTIVE));
  const auto pictureHeight = static_cast<eC_Value>(ImageHeight(IMG_CONTROLS_MICROPHONEACTIVE));
  // Placed by its height so that it stands on the bottom edge: a picture 200 high on a screen 480
  // high starts at y 280.
  microphone_ = new CKP4Image(this, 300, GetHeight() - pictureHeight, pictureWidth, pictureHeight,
                              IMG_CONTROLS_MICROPHONEACTIVE, false);

  const StylesGen::IBGContainer green = controlTemplates.GetButtonGreen();
  button_ = new CKP4ButtonControl(this, kButtonWidth, kButtonHeight, controlTemplates, &green.Storage(),
                                  builder->GetIdGenerator().GetOrCreate(0));
  // One name for the automation whatever the caption says.
  button_->SetAutoTestId("Start Recording");
  // Has to come after button_ is created, because it dereferences it.
  ApplyStorageChoice();
  button_->SetXPos(GetWidth() - kButtonWidth);
  button_->SetYPos(200);
  TextStyleValues text = TextStyleValues::FromStyle(green.GetItemLabelNormal());
  text.SetColor(StyleColor::FromStyle({255, 255, 255, 255}));
  text.SetHorAlignment(1);
  button_->SetNormalTextStyle(text);
  button_->SetActiveTextStyle(text);

  const StylesGen::ILabel large = controlTemplates.GetLabelBoldLargeWhite();
  duration_ = new CKP4LabelControl(this, button_->GetRelXPos(), button_->GetRelYPos() + kButtonHeight + 10,
                                   kButtonWidth, 40, controlTemplates, &large.Storage(),
                                   builder->GetIdGenerator().GetOrCreate(0));
  duration_->SetTextAndHint(Localization::Translate(eC_String(L" "), eC_String(L"No name group")).Text, eC_String());
  // Registered last, since DoAnimate uses button_ and duration_ without a null check.
  CGUITimer::Instance().AddAnimationCallback(this, kAnimationPeriodMs);
}

void CKP4MicrophoneAbstractScreen::ApplyStorageChoice() {
  bool internal = false;
  bool card = false;
  GetResourceStoragePlace(kMediaVoice, internal, card);
  storageAvailable_ = internal || card;
  if (!storageAvailable_) {
    // The empty command takes away the one set by an earlier call, so a press cannot start a
    // recording.
    button_->SetCommand(CGUICommandPtr());
    button_->SetGrayedOut(true);
    button_->SetTextAndHint(eC_String(L"No selected storage"), eC_String(L" "));
  } else {
    button_->SetGrayedOut(false);
    button_->SetCommand(CGUICommandPtr(new Commands::CommandMicrophone()));
  }
}

// The timer was given this pointer; left registered, it would call into a destroyed screen.
CKP4MicrophoneAbstractScreen::~CKP4MicrophoneAbstractScreen() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

void CKP4MicrophoneAbstractScreen::DoAnimate(const eC_Value&) {
  std::wstring text = L" ";
  if (storageAvailable_) {
    SoundIn* input = Commands::GetVoiceInput();
    // Whole seconds, rounded down: 1999 ms reads "1 sec". Without a recorder it reads "0 sec".
    const int seconds = input ? input->GetCurrentDuration() / 1000 : 0;
    text = std::to_wstring(seconds) + L" sec";
  }
  if (duration_->GetLabel()->GetText().ToWide() != text) duration_->SetTextAndHint(eC_String(text), eC_String());
  // A recording can end at its limit without a press, so the button is refreshed on each tick.
  button_->Refresh();
  InvalidateArea();
}

bool CKP4MicrophoneAbstractScreen::DoDraw() {
  CKP4BaseScreen::DoDraw();
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return true;
  const CGUIRect rect = GetAbsRect();
  const auto step = static_cast<eC_Value>(gfx->GetImgHeight(IMG_CONTROLS_SOUNDGREY)) + 2;
  // Stacked upwards from the bottom edge: with segments 8 high the step is 10, so segment 0 starts
  // 10 above the edge and segment 23 starts 240 above it. Segments 0 to 10 are yellow, the rest
  // grey.
  for (int i = 0; i < kLevelSegments; ++i) {
    const ImageResource_t segment = i < kLitSegments ? IMG_CONTROLS_SOUNDYELLOW : IMG_CONTROLS_SOUNDGREY;
    gfx->BlitImg(segment, rect.x1 + 180, rect.y2 - step * static_cast<eC_Value>(i + 1));
  }
  return true;
}

bool VoiceScreensRegistered() { return registered; }
