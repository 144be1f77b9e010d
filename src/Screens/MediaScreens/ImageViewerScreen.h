#pragma once
// The image viewer (171): one picture of the opener's list at a time over black, centred and
// unscaled, with a small red caption "[position/count] name" in the top left corner. Plus and
// Minus step through the list (wrapping), Accept or a tap anywhere runs the opener's close
// command. A list without pictures says "No images to show", a picture that cannot be read
// "Can't load image", and so does one larger than the GL's largest texture.

#include <memory>

#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "GuiKit/Images/CxImage.h"
#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Media/ImageViewerModel.h"
#include "Utils/OpenGL/OglHelpers.h"

class CKP4LabelControl;

class ImageViewerScreen : public BaseScreenWithModel<SCREEN_MODEL::ImageViewerModel> {
 public:
  static constexpr int kScreenId = 171;
  static constexpr int kAcceptKey = 1;
  static constexpr int kMinusKey = 22;
  static constexpr int kPlusKey = 23;
  // Kit font of "No images to show" and "Can't load image" (FNT_72_BOLD).
  static constexpr int kMessageFont = 88;

  explicit ImageViewerScreen(const ScreenCreateArgs& args);
  ~ImageViewerScreen() override;

  bool DoClick(eC_Value absX, eC_Value absY) override;
  bool DoDraw() override;
  bool OnKeyDown(int key) override;

  void LoadCurrentImage();
  bool IsLoadFailed() const { return loadFailed_; }
  // The size of the picture as it is drawn; 0 x 0 when none is loaded.
  unsigned GetPictureWidth() const { return pictureWidth_; }
  unsigned GetPictureHeight() const { return pictureHeight_; }
  // Where the picture's top left corner is drawn, relative to the screen.
  eC_Value GetPictureX() const;
  eC_Value GetPictureY() const;
  CKP4LabelControl* GetCaptionLabel() const { return caption_; }

 private:
  void Close();
  void Upload();
  // False when GL refused the drawing.
  bool DrawPicture(eC_Value x, eC_Value y);
  // Centred on the screen in the message font, opaque red.
  void DrawMessage(const eC_String& text);

  SCREEN_MODEL::ImageViewerModel* model_;
  CKP4LabelControl* caption_ = nullptr;
  bool loadFailed_ = false;
  // Decoded and waiting for the first draw (the GL context is the drawing's), then released.
  std::unique_ptr<CxImage> decoded_;
  Ogl::TextureImage picture_;
  unsigned pictureWidth_ = 0;
  unsigned pictureHeight_ = 0;
  FontResourceRef messageFont_;
};
