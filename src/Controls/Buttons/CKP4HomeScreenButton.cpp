/*
 * Lays out a menu tile from its style group and switches the caption between two text styles as
 * the focus comes and goes. Focus events apply a style directly; replacing a style goes through
 * Reapply, which works out from the kit's current focus which of the two is due.
 */
#include "Controls/Buttons/CKP4HomeScreenButton.h"

#include "Controls/Base/CKP4BGCompositeObject.h"
#include "GuiKit/Core/KitSingletons.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "StyleAccessors.h"

CKP4HomeScreenButton::CKP4HomeScreenButton(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                           const StylesGen::IControlTemplates& templates,
                                           const StylesGen::StyleGroup* style, ObjectHandle_t id)
    : CGUICompositeObject(parent, 0, 0, width, height, id) {
  const StylesGen::IHomeButton tile(*StyleOrDefault(style, templates.GetHomeButton()));
  const eC_Value iconWidth = tile.GetImageWidth(), iconHeight = tile.GetImageHeight();
  const eC_Value captionHeight = tile.GetTitleHeight();
  // Centred across the tile: a width of 120 and an icon of 80 give 20. Picture and button share
  // this place, so the button's frame images surround the picture.
  const eC_Value iconX = (width - iconWidth) / 2;
  picture_ = new CKP4Image(this, iconX, 0, iconWidth, iconHeight, ImageResource_t{});
  button_ = new CKP4IconButton(this, iconX, 0, iconWidth, iconHeight, {}, eC_String(), CGUICommandPtr());
  SetButtonImages(*button_, IMG_HOMESCREEN_ICONEMPTY, IMG_HOMESCREEN_ICONSELECTED, IMG_HOMESCREEN_ICONSELECTED);
  // The caption takes the bottom strip: in a tile 150 high, a title height of 30 puts it at 120.
  caption_ = new CKP4Label(this, 0, height - captionHeight, width, captionHeight, eC_String());
  // Both styles are kept in members because focus changes need them after the constructor's local
  // tile is gone.
  normalStyle_ = TextStyleValues::FromStyle(tile.GetLabelNormal());
  focusedStyle_ = TextStyleValues::FromStyle(tile.GetLabelActive());
  caption_->ApplyTextStyle(normalStyle_);
  SetClickThrough(false);
}

void CKP4HomeScreenButton::ApplyState(int state) {
  caption_->ApplyTextStyle(state == 2 ? focusedStyle_ : normalStyle_);
}

void CKP4HomeScreenButton::Reapply() {
  const CGUIObject* focused = CGUIFocus::GetFocussedObject();
  // The button inside usually holds the focus, as FocusFirst sends it there, so descendants count
  // as well as the tile itself. With no focus anywhere the normal style applies.
  ApplyState(focused && (focused == this || focused->IsDescendantOf(this)) ? 2 : 0);
}

void CKP4HomeScreenButton::SetNormalTextStyle(const TextStyleValues& style) {
  normalStyle_ = style;
  Reapply();
}

void CKP4HomeScreenButton::SetFocusedTextStyle(const TextStyleValues& style) {
  focusedStyle_ = style;
  Reapply();
}

void CKP4HomeScreenButton::SetTextID(int id) {
  caption_->SetTextIfChanged(CGUILocalisedText::Get(id));
  // Text ids work in pairs: 200 shows text 200 and takes 201 as the hint.
  hint_ = CGUILocalisedText::Get(id + 1);
}

void CKP4HomeScreenButton::SetTextAndHint(const eC_String& text, const eC_String& hint) {
  caption_->SetTextIfChanged(text);
  hint_ = hint;
}

void CKP4HomeScreenButton::GetFocus() {
  CGUICompositeObject::GetFocus();
  ApplyState(2);
}

void CKP4HomeScreenButton::LoseFocus(CGUIObject* next) {
  CGUICompositeObject::LoseFocus(next);
  ApplyState(0);
}
