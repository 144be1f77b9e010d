/*
 * Shows one picture in two stages, since its texture is made only while drawing. LoadCurrentImage
 * decodes the model's current file into decoded_ and notes its size; the next DoDraw uploads it to
 * picture_, frees the decoded copy and draws the texture. All stages share loadFailed_: once set,
 * DoDraw shows a message instead of a picture until LoadCurrentImage runs again. The keys move the
 * model's position first and then reload.
 */
#include "Screens/MediaScreens/ImageViewerScreen.h"

#include <cmath>
#include <exception>

#include <boost/format.hpp>

#include "Controls/Behaviours/DummyControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Media/ImageViewerModel.h"
#include "Screens/Bases/MediaModels.h"
#include "Utils/Logging/Log.h"
#include "Utils/OpenGL/CheckGLError.h"
#include "Utils/OpenGL/OglStateStack.h"
#include "Utils/OpenGL/OglStateStackSlot.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Text/TextConversion.h"

namespace {

// Used both as the registered screen name and as the group the texts are translated under, so a
// change here affects both.
const wchar_t* const kContext = L"Image Viewer (this title is invisible on the screen)";

eC_String ViewerText(const wchar_t* text) { return Localization::Translate(eC_String(text), eC_String(kContext)).Text; }

void LogName(const char* name) { Util::Log(name, true, 0); }

const bool registered = RegisterScreen(ImageViewerScreen::kScreenId, kContext, &CreateScreen<ImageViewerScreen>, 8, 0);

}  // namespace

ImageViewerScreen::ImageViewerScreen(const ScreenCreateArgs& args)
    : BaseScreenWithModel(args), model_(&GetModel()), messageFont_(FontResource_t{kMessageFont}) {
  LogName("ImageViewerScreen::ImageViewerScreen");
  LogName("ImageViewerScreen::SetScreenStyle");
  // Full screen: the status bar goes; the next screen switch brings the bars back.
  if (CGUICompositeObject* bar = GetStatusBar()) bar->SetInvisible(true);
  bottomLine = BottomLineButtons::MakeBackDone();
  bottomLine.left.shown = false;
  bottomLine.right.shown = false;
  new DummyControl(this, 1, 1, 1, 1);
  const StylesGen::ILabel label = controlTemplates.GetLabel();
  caption_ = new CKP4LabelControl(this, 10, 10, GetWidth() - 10, 50, controlTemplates, &label.Storage(),
                                  builder->GetIdGenerator().GetOrCreate(0));
  // Only the colour of the template's style is changed; the font and alignment stay.
  TextStyleValues style = caption_->GetStoredTextStyle();
  // Readability: red and opaque. At opacity 192 the caption (the template's FNT_20, letters 17 px
  // above the baseline) reads at 3.24:1 on the black screen, under the 4.5:1 letters under 18 px
  // need; opaque it reads at 5.25:1.
  style.SetColor(StyleColor::FromStyle({255, 0, 0, 255}));
  caption_->SetTextStyle(style);
  // Needs caption_, which it fills with the position and name.
  LoadCurrentImage();
}

ImageViewerScreen::~ImageViewerScreen() = default;

void ImageViewerScreen::LoadCurrentImage() {
  LogName("ImageViewerScreen::LoadCurrentImage");
  // Failure is assumed first, so an empty path or an undecodable file needs no handling of its
  // own; only a complete decode clears the flag.
  loadFailed_ = true;
  decoded_.reset();
  picture_ = Ogl::TextureImage();
  pictureWidth_ = pictureHeight_ = 0;
  const std::wstring& current = model_->GetCurrentImage();
  if (current.empty()) return;
  try {
    // The index counts from 0: index 1 of 3 with b.png gives "[2/3] b.png". The numbered
    // placeholders let a translation reorder the parts. A format string boost rejects throws, and
    // the picture then counts as failed.
    const std::wstring caption = (boost::wformat(ViewerText(L"[%2%/%3%] %1%").ToWide()) %
                                  Util::GetFileName(current) % (model_->GetCurrentIndex() + 1) %
                                  model_->GetImages().size())
                                     .str();
    caption_->SetTextAndHint(eC_String(caption), eC_String());
    // As it is: a picture the GL cannot take fails its checked upload and reads "Can't load image".
    auto image = std::make_unique<CxImage>();
    if (image->Load(Util::WideToUtf8(current), CxImage::FORMAT_UNKNOWN) && image->IsValid()) {
      pictureWidth_ = image->GetWidth();
      pictureHeight_ = image->GetHeight();
      decoded_ = std::move(image);
      loadFailed_ = false;
    }
  } catch (const std::exception& error) {
    Util::Log(error.what(), true, 0);
    loadFailed_ = true;
  }
}

// Called from DoDraw only. decoded_ is released on success and failure alike, so each load is
// uploaded at most once and a failed upload is not repeated at every draw.
void ImageViewerScreen::Upload() {
  if (!decoded_) return;
  try {
    picture_.texture = std::make_shared<OpenGL::Texture2D>(true);
    Ogl::UploadImage(picture_, *decoded_);
  } catch (const std::exception& error) {
    Util::Log(error.what(), true, 0);
    loadFailed_ = true;
    picture_ = Ogl::TextureImage();
  }
  decoded_.reset();
}

bool ImageViewerScreen::DrawPicture(eC_Value x, eC_Value y) {
  // GL faults are the drawing's own: the picture given up for "Can't load image", never passed
  // to the kit.
  try {
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    // Stands in when there is no shared stack; declared out here so that it outlives the drawing
    // below.
    OglStateStack ownStack;
    OglStateStack* stack = GetOglStateStack();
    if (!stack) stack = &ownStack;
    // The shared stack is sized by whoever drew last, if anyone: pixel coordinates of the display.
    stack->SetScreenSize(gfx->GetPhysicalScreenWidth(), gfx->GetPhysicalScreenHeight());
    // An error the kit's own drawing left pending is not this picture's.
    Ogl::ClearGLErrors();
    OglStateStack::Scope scope(stack);
    Ogl::SetColor(0xFFFFFFFFu);
    Ogl::DrawTextureImageAt(picture_, x, y);
    return true;
  } catch (const std::exception&) {
    loadFailed_ = true;
    picture_ = Ogl::TextureImage();
    // DoDraw then falls through to the message in the same pass.
    return false;
  }
}

// Width 800 and picture 321 give 480 * 0.5 = 240. The cast comes before the subtraction so that a
// picture wider than the screen gives a negative start instead of wrapping: 1000 on 800 gives
// -99.5, floored to -100, and both sides are cut.
eC_Value ImageViewerScreen::GetPictureX() const {
  return std::floor((GetWidth() - static_cast<eC_Value>(pictureWidth_) + 1) * 0.5f);
}

eC_Value ImageViewerScreen::GetPictureY() const {
  return std::floor((GetHeight() - static_cast<eC_Value>(pictureHeight_) + 1) * 0.5f);
}

bool ImageViewerScreen::DoDraw() {
  LogName("ImageViewerScreen::DoDraw");
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return true;
  const CGUIRect rect = GetAbsRect();
  gfx->SetForegroundColor(0, 0, 0, 255);
  // Painted first, because a smaller picture leaves the rest of the screen uncovered.
  gfx->FilledRect(rect.x1, rect.y1, rect.x2, rect.y2);
  // Tested before loadFailed_, so an empty list gets its own message and not the one for an
  // unreadable picture.
  if (model_->GetImages().empty()) {
    DrawMessage(ViewerText(L"No images to show"));
    return true;
  }
  if (!loadFailed_ && decoded_) Upload();
  // The flag is tested again because Upload may just have set it.
  if (!loadFailed_ && pictureWidth_ > 0 && pictureHeight_ > 0) {
    if (picture_.texture && DrawPicture(rect.x1 + GetPictureX(), rect.y1 + GetPictureY())) return true;
    // Still unset means nothing was refused, so no message is due; after a refused drawing it is
    // set and the message follows.
    if (!loadFailed_) return true;
  }
  DrawMessage(ViewerText(L"Can't load image"));
  return true;
}

void ImageViewerScreen::DrawMessage(const eC_String& text) {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  CFntWrap* fonts = CFntWrap::GetInstance();
  const auto font = static_cast<FontResource_t>(messageFont_.Get());
  // Without the font nothing is written and the screen stays black.
  if (!gfx || !fonts || !fonts->IsFontLoaded(font)) return;
  fonts->SetFont(font);
  eC_Value width = 0;
  eC_Value height = 0;
  // Measured after SetFont, so that the extent belongs to the message font.
  fonts->GetTextExtent(text, width, height);
  gfx->SetForegroundColor(255, 0, 0, 255);
  const CGUIRect rect = GetAbsRect();
  // Adding 0.5 before the floor rounds to the nearest pixel: a text 301 wide on 800 starts at
  // 249.5, which becomes 250.
  fonts->Text(rect.x1 + std::floor((GetWidth() - width) * 0.5f + 0.5f),
              rect.y1 + std::floor((GetHeight() - height) * 0.5f + 0.5f), text);
}

void ImageViewerScreen::Close() {
  // Without a close command nothing is queued, yet the tap or key still counts as handled.
  if (const CGUICommandPtr& close = model_->GetCloseCommand()) CGUICommandHandler::Instance().AddCommand(close);
}

bool ImageViewerScreen::DoClick(eC_Value, eC_Value) {
  Close();
  return true;
}

bool ImageViewerScreen::OnKeyDown(int key) {
  LogName("ImageViewerScreen::OnKeyDown");
  switch (key) {
    case kAcceptKey:
      Close();
      return true;
    case kMinusKey:
      model_->SwitchToPreviousImage();
      break;
    case kPlusKey:
      model_->SwitchToNextImage();
      break;
    default:
      return BaseScreenWithModel::OnKeyDown(key);
  }
  // Reached only after a step through the list; the model already points at the new picture, and
  // the redraw requested next uploads it.
  LoadCurrentImage();
  InvalidateArea();
  return true;
}

bool ImageViewerScreenRegistered() { return registered; }
