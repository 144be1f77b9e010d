/*
 * Draws a control's themed background and keeps its visual state in step with the kit's focus,
 * press and greyed-out flags. The constructor copies the style's values into members, and the
 * setters change those copies, claim images where the set in use changes, and ask for a redraw.
 * Input events and grey-out changes go through UpdateState, which computes a state and hands it to
 * SetState, where subclasses hear of it in OnStateChanged. DrawBackground asks
 * ChooseBackgroundLook for the look on each draw and uses the answer to index both images and
 * colours.
 */
#include "Controls/Base/CKP4BGCompositeObject.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "Controls/Base/BackgroundPainter.h"
#include "Controls/Base/BackgroundTiles.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Events/CGUIEvent.h"
#include "GuiKit/Focus/CGUIFocus.h"

namespace {

// A null object gives false, so having no focused or pressed object needs no check in the caller.
bool IsOrContains(const CGUIObject* self, const CGUIObject* object) {
  return object && (object == self || object->IsDescendantOf(self));
}

// The kit offers the raw event before it moves the pressed object, so the state is looked at
// again once the event has been handled: the queue runs in the same loop turn, after dispatch.
class DeferredStateUpdate : public CGUICommand {
 public:
  explicit DeferredStateUpdate(CKP4BGCompositeObject* control)
      : control_(control), alive_(control->GetLifeToken()) {}
  void Do() override {
    // The control may be destroyed while the command waits in the queue, so the raw pointer is
    // followed only while the life token still exists.
    if (!alive_.expired()) control_->UpdateState();
  }

 private:
  CKP4BGCompositeObject* control_;
  std::weak_ptr<const void> alive_;
};

// Walking a copy keeps the loop steady if a call on one child changes the list. The copy holds
// plain pointers and keeps no child alive.
std::vector<CGUIObject*> ChildrenOf(const CGUICompositeObject& composite) {
  std::vector<CGUIObject*> children;
  for (std::size_t i = 0; i < composite.GetNumberOfChildren(); ++i) children.push_back(composite.GetChild(i));
  return children;
}

}  // namespace

CKP4BGCompositeObject::CKP4BGCompositeObject(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                             const StylesGen::IControlTemplates& templates,
                                             const StylesGen::StyleGroup* style, ObjectHandle_t id)
    : CGUICompositeObject(parent, 0, 0, width, height, id),
      style_(StyleOrDefault(style, templates.GetBGContainer())) {
  const StylesGen::IBGContainer container(*style_);
  shape_ = container.GetShape();
  // The setters change these members and not the style group, so other controls using the same
  // group keep their look.
  backgrounds_ = BackgroundSetValues::FromStyle(container.GetBackgrounds());
  ninePartsBackgrounds_ = NinePartsSetValues::FromStyle(container.GetNinePartsBackgrounds());
  renderingMode_ = container.GetRenderingMode();
  emptyColour_ = StyleColor::FromStyle(container.GetEmptyBgColor());
  disabledColour_ = StyleColor::FromStyle(container.GetDisabledBgColor());
  pressedColour_ = StyleColor::FromStyle(container.GetPressedBgColor());
  selectedColour_ = StyleColor::FromStyle(container.GetSelectedBgColor());
  backgroundType_ = container.GetBackgroundType();
  SetClickThrough(false);

  // Has to come after the backgrounds and the background type are read, because they decide which
  // images are claimed.
  ClaimBackgroundImages();
}

void CKP4BGCompositeObject::SetBackgrounds(const BackgroundSetValues& backgrounds) {
  if (backgrounds == backgrounds_) return;
  backgrounds_ = backgrounds;
  ClaimBackgroundImages();
  InvalidateArea();
}

void CKP4BGCompositeObject::SetBackgroundTypeAndRenderingMode(int backgroundType, int renderingMode) {
  if (backgroundType == backgroundType_ && renderingMode == renderingMode_) return;
  // Taken before the member is overwritten. Only the type selects the image set, so a change of
  // rendering mode alone leaves the claims as they are.
  const bool typeChanged = backgroundType != backgroundType_;
  backgroundType_ = backgroundType;
  renderingMode_ = renderingMode;
  if (typeChanged) ClaimBackgroundImages();
  InvalidateArea();
}

void CKP4BGCompositeObject::SetNormalBackgroundColor(const StyleColor& colour) {
  // The mode is compared too: in the kit's mode three-part pieces are blitted without a colour, so
  // even an unchanged colour needs the switch below to show.
  if (colour == emptyColour_ && renderingMode_ == StylesGen::rm_DirectOpengGL) return;
  emptyColour_ = colour;
  renderingMode_ = StylesGen::rm_DirectOpengGL;
  InvalidateArea();
}

void CKP4BGCompositeObject::SetPressedAndSelectedBackgroundColor(const StyleColor& colour) {
  if (colour == pressedColour_ && colour == selectedColour_) return;
  pressedColour_ = colour;
  selectedColour_ = colour;
  InvalidateArea();
}

void CKP4BGCompositeObject::SetDisabledBackgroundColor(const StyleColor& colour) {
  // tintDisabled_ starts false, so the first call goes through even when the colour equals the
  // style's own.
  if (tintDisabled_ && colour == disabledColour_) return;
  disabledColour_ = colour;
  tintDisabled_ = true;
  if (IsGrayedOut()) InvalidateArea();
}

void CKP4BGCompositeObject::ClaimBackgroundImages() {
  // The new claims are made before the old ones go, so shared images stay loaded.
  std::vector<ImageResourceRef> claims;
  auto claim = [&claims](int image) {
    // An image id of 0 counts as no picture and takes no claim.
    if (image != 0) claims.emplace_back(ImageResource_t{image});
  };
  auto claimThree = [&](const BackgroundPartsValues& v) {
    for (int image :
         {v.GetImgCornersCentreBottom(), v.GetImgCornersCentreHorizontal(), v.GetImgCornersCentreTop(),
          v.GetImgCornersCentre(), v.GetImgCornersLeftBottom(), v.GetImgCornersLeftRectangle(),
          v.GetImgCornersLeftTop(), v.GetImgCornersLeft(), v.GetImgCornersRightBottom(),
          v.GetImgCornersRightRectangle(), v.GetImgCornersRightTopRectangle(), v.GetImgCornersRightTop(),
          v.GetImgCornersRight()}) {
      claim(image);
    }
  };
  auto claimNine = [&](const NinePartsImagesValues& v) {
    for (int image : {v.GetImgCenter(), v.GetImgTop(), v.GetImgBottom(), v.GetImgLeft(), v.GetImgRight(),
                      v.GetImgTopLeftCorner(), v.GetImgTopRightCorner(), v.GetImgBottomLeftCorner(),
                      v.GetImgBottomRightCorner(), v.GetImgTopLeftRound(), v.GetImgTopRightRound(),
                      v.GetImgBottomLeftRound(), v.GetImgBottomRightRound()}) {
      claim(image);
    }
  };
  if (backgroundType_ == StylesGen::bg_ThreeParts) {
    for (const auto* set : {&backgrounds_.Pressed(), &backgrounds_.Selected(), &backgrounds_.Empty(),
                            &backgrounds_.Disabled()}) {
      claimThree(*set);
    }
  } else if (backgroundType_ == StylesGen::bg_NineParts) {
    for (const auto* set : {&ninePartsBackgrounds_.Pressed(), &ninePartsBackgrounds_.Selected(),
                            &ninePartsBackgrounds_.Empty(), &ninePartsBackgrounds_.Disabled()}) {
      claimNine(*set);
    }
  }
  // If making a claim throws, this line is not reached and the old claims stay. For a type that is
  // neither three-part nor nine-part the new list is empty, so the swap gives up all claims.
  imageClaims_.swap(claims);
}

bool CKP4BGCompositeObject::DoDraw() {
  if (drawBackground_) DrawBackground();
  return false;
}

void CKP4BGCompositeObject::DrawBackground() {
  const BackgroundLook look = ChooseBackgroundLook(*this);
  // The look's number indexes this array and the states arrays below, so all of them must keep the
  // same order; moving an entry in one would pair a look's images with another look's colour.
  const StyleColor* colours[] = {&pressedColour_, &selectedColour_, &emptyColour_, &disabledColour_};
  const StyleColor& colour = *colours[static_cast<int>(look)];
  IBackgroundPainter& painter = GetBackgroundPainter();
  const float x = GetAbsXPos(), y = GetAbsYPos();

  if (backgroundType_ == StylesGen::bg_ThreeParts) {
    const BackgroundSetValues& set = backgrounds_;
    const BackgroundPartsValues* states[] = {&set.Pressed(), &set.Selected(), &set.Empty(), &set.Disabled()};
    std::vector<BackgroundTile> tiles =
        ThreePartTiles(*states[static_cast<int>(look)], shape_, x, y, GetWidth(), GetHeight(), painter);
    const bool tinted = tintDisabled_ && look == BackgroundLook::Disabled;
    if (renderingMode_ == StylesGen::rm_Guiliani && !tinted) {
      painter.Blit(tiles);
    } else if (renderingMode_ == StylesGen::rm_DirectOpengGL || tinted) {
      // The GL path draws the caps first, then the strip.
      if (tiles.size() == 3) std::rotate(tiles.begin(), tiles.begin() + 1, tiles.end());
      painter.DrawTinted(tiles, colour);
    } else {
      throw std::runtime_error("Not supported");
    }
  } else if (backgroundType_ == StylesGen::bg_NineParts) {
    // The rendering mode plays no part here: nine-part pieces are drawn tinted in every mode.
    const NinePartsSetValues& set = ninePartsBackgrounds_;
    const NinePartsImagesValues* states[] = {&set.Pressed(), &set.Selected(), &set.Empty(), &set.Disabled()};
    const std::vector<BackgroundTile> tiles =
        NinePartTiles(*states[static_cast<int>(look)], shape_, x, y, GetWidth(), GetHeight(), painter);
    if (!tiles.empty()) painter.DrawTinted(tiles, colour);
  }
}

int CKP4BGCompositeObject::ComputeState() const {
  // Greyed out wins over focus and press, so a greyed control that contains the focus gives
  // vs_Disabled, not vs_Active.
  if (IsGrayedOut()) return vs_Disabled;
  if (IsOrContains(this, CGUIFocus::GetFocussedObject()) ||
      IsOrContains(this, CGUIFocus::GetPressedObject())) {
    return vs_Active;
  }
  return vs_Normal;
}

void CKP4BGCompositeObject::UpdateState() { SetState(ComputeState()); }

void CKP4BGCompositeObject::SetState(int state) {
  // reapply_ starts true, so the first call reaches OnStateChanged even for vs_Normal, which
  // state_ already holds.
  if (!reapply_ && state == state_) return;
  // Flag and state are stored before the callback: OnStateChanged sees the new value in GetState,
  // and a re-apply requested inside it stays pending for the next SetState.
  reapply_ = false;
  state_ = state;
  OnStateChanged(state);
  InvalidateArea();
}

bool CKP4BGCompositeObject::DoUserEvent(const CGUIEvent& event) {
  CGUICompositeObject::DoUserEvent(event);
  bool redraw = false;
  switch (event.GetType()) {
    case ET_KEYDOWN:
      // Other keys leave here without a state update, while the release of any key still updates
      // the state below.
      if (static_cast<const CGUIKeyboardEvent&>(event).GetKeyIdentifier() != GK_ACTION) return false;
      redraw = true;
      break;
    case ET_LBUTTONDOWN:
    case ET_LBUTTONUP:
      redraw = true;
      break;
    case ET_KEYUP:
      break;
    default:
      return false;
  }
  UpdateState();
  // A focused control that gets pressed stays vs_Active, so SetState alone would not ask for the
  // redraw.
  if (redraw) InvalidateArea();
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new DeferredStateUpdate(this)));
  return false;
}

// Calls OnStateChanged directly, past SetState. state_ and reapply_ are untouched, so GetState
// still gives the value of the last SetState.
void CKP4BGCompositeObject::ShowFocusState(int stateWhenNotGreyed) {
  OnStateChanged(IsGrayedOut() ? vs_Disabled : stateWhenNotGreyed);
  InvalidateArea();
}

void CKP4BGCompositeObject::GetFocus() {
  CGUICompositeObject::GetFocus();
  ShowFocusState(vs_Active);
}

void CKP4BGCompositeObject::LoseFocus(CGUIObject* next) {
  CGUICompositeObject::LoseFocus(next);
  ShowFocusState(vs_Normal);
}

void CKP4BGCompositeObject::SetGrayedOut(bool grayedOut) {
  CGUIObject::SetGrayedOut(grayedOut);
  for (CGUIObject* child : ChildrenOf(*this)) {
    if (child->IsCompositeObject()) {
      // For a child of this class the deep call leads back to SetGrayedOut, so the whole subtree
      // is walked and each such control updates its own state.
      static_cast<CGUICompositeObject*>(child)->SetGrayedOutDeep(grayedOut);
    } else {
      child->SetGrayedOut(grayedOut);
    }
  }
  // Runs after the flag is set, since ComputeState reads it.
  UpdateState();
}

// Walks the children as SetGrayedOut does, but without UpdateState: ComputeState looks at the
// greyed-out flag and not at this one.
void CKP4BGCompositeObject::SetDisabled(bool disabled) {
  CGUIObject::SetDisabled(disabled);
  for (CGUIObject* child : ChildrenOf(*this)) {
    if (child->IsCompositeObject()) {
      static_cast<CGUICompositeObject*>(child)->SetDisabledDeep(disabled);
    } else {
      child->SetDisabled(disabled);
    }
  }
}

void SetObjectFlagDeep(CGUIObject* object, bool value, int deep) {
  if (!object) return;
  object->SetClickThrough(value);
  // `deep` is a yes or no, not a number of levels: it is passed down unchanged, so 1 reaches
  // grandchildren as well.
  if (deep == 0 || !object->IsCompositeObject()) return;
  for (CGUIObject* child : ChildrenOf(*static_cast<CGUICompositeObject*>(object))) {
    SetObjectFlagDeep(child, value, deep);
  }
}
