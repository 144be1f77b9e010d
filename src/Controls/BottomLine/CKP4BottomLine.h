#pragma once
// The bar along the lower edge of the main window: a button at each end, a caption in the middle
// and, over the caption, the page navigator of the current screen's paged panel. Screens
// describe it with a BottomLineButtons record; the main window puts the focused control's hint
// into the caption. GUI thread only.

#include "Controls/Base/StyleValues.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "Controls/BottomLine/CKP4LongClickableButton.h"
#include "Controls/Navigator/CKP4PanelNavigator.h"
#include "GuiKit/Object/CGUICompositeObject.h"

namespace StylesGen {
class IStyle;
}

class CKP4BottomLine : public CGUICompositeObject {
 public:
  static constexpr eC_Value kButtonWidth = 70;
  static constexpr eC_Value kButtonHeight = 41;
  static constexpr eC_Value kCaptionHeight = 45;
  // Both buttons and the gaps beside them.
  static constexpr eC_Value kCaptionMargin = 148;

  CKP4BottomLine(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                 const StylesGen::IStyle& style, ObjectHandle_t id);

  // Colours, caption text style, button images, text colours and fonts, the navigator's buttons.
  void ApplyStyle(const StylesGen::IStyle& style);
  // Shows a screen's record.
  void SetButtons(const BottomLineButtons& record);
  void SetCaption(const eC_String& text);
  eC_String GetCaption() const { return caption_->GetLabel()->GetText(); }
  void ShowNavigator(bool show);
  // Detaches the navigator from its panel and lets it make its buttons anew.
  void ResetNavigator();
  IPanelNavigator& GetNavigator() { return *navigator_; }
  CKP4PanelNavigator* GetPanelNavigator() const { return navigator_; }
  // Each button's refresh, left first.
  void RefreshButtons();

  bool GetFollowFocus() const { return followFocus_; }
  void SetFollowFocus(bool follow) { followFocus_ = follow; }
  bool GetNoBackground() const { return noBackground_; }
  const StyleColor& GetBackgroundColor() const { return background_; }

  CKP4LongClickableButton* GetLeftButton() const { return left_; }
  CKP4LongClickableButton* GetRightButton() const { return right_; }
  CKP4Label* GetCaptionLabel() const { return caption_; }

  // The background colour over the bar, unless the record asked for none.
  bool DoDraw() override;
  // The window's navigation policy focuses a control inside the bar; by itself the bar offers
  // the navigator's buttons (its two ends never take the focus).
  bool FocusFirst() override;

 private:
  // Icon at the outer end of the button, vertically centred; the caption beside it.
  static void PlaceIconAndCaption(CKP4LongClickableButton& button, ImageResource_t image, bool atRightEdge);
  void ShowButton(CKP4LongClickableButton& button, const BottomLineButton& record);

  StyleColor background_ = StyleColor::FromStyle({0, 0, 0, 255});
  bool noBackground_ = false;
  bool followFocus_ = true;
  CKP4LongClickableButton* right_;
  CKP4LongClickableButton* left_;
  CKP4Label* caption_;
  CKP4PanelNavigator* navigator_;
};
