#pragma once
// The styled kit composite that almost every control derives from: a background read from the
// theme (three-part or nine-part, by container shape), and a visual state derived from the
// kit's focus, press and greyed-out flags. Subclasses apply their look per state in
// OnStateChanged. GUI thread only.
//
// The images of the background set in use are claimed for the control's lifetime: the kit only
// measures and draws loaded images, and most controls of a screen share them.

#include <vector>

#include "Controls/Base/StyleValues.h"
#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "GuiKit/Object/CGUICompositeObject.h"

// Visual states of a styled control.
enum VisualState : int {
  vs_Normal = 0,
  vs_Disabled = 1,  // greyed out
  vs_Active = 2,    // holds or contains the focus, or the pointer is held down on or inside it
};

class CKP4BGCompositeObject : public CGUICompositeObject {
 public:
  // At (0, 0) with the given size under the parent. `style` is the caller's container style
  // group; without one the templates' "BGContainer" group is used. A group of another kind
  // makes the style reads throw, and the control is not built.
  CKP4BGCompositeObject(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                        const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style,
                        ObjectHandle_t id);

  virtual int GetShape() const { return shape_; }
  // Stores the shape (the grid's joined-cell position); no range check and no redraw.
  virtual void SetShape(int shape) { shape_ = shape; }
  // Computes the visual state and applies it with SetState.
  virtual void UpdateState();
  virtual void OnStateChanged(const int& state) = 0;

  // Applies the state: OnStateChanged and a redraw when it changed or a re-apply is pending.
  void SetState(int state);
  int GetState() const { return state_; }
  int ComputeState() const;

  // The background (while the draw-background flag is set); the children are drawn after it.
  bool DoDraw() override;
  // The three-part or nine-part background of the look of the moment. A three-part rendering
  // mode other than the kit's and OpenGL's throws "Not supported".
  void DrawBackground();

  bool DoUserEvent(const CGUIEvent& event) override;
  void GetFocus() override;
  void LoseFocus(CGUIObject* next) override;
  // The value given is the value set, on the control and every descendant.
  void SetGrayedOut(bool grayedOut) override;
  void SetDisabled(bool disabled) override;
  void SetGrayedOutDeep(bool grayedOut) override { SetGrayedOut(grayedOut); }
  void SetDisabledDeep(bool disabled) override { SetDisabled(disabled); }

  const StylesGen::StyleGroup& GetStyleGroup() const { return *style_; }
  int GetRenderingMode() const { return renderingMode_; }
  int GetBackgroundType() const { return backgroundType_; }
  const StyleColor& GetEmptyColor() const { return emptyColour_; }
  const StyleColor& GetDisabledColor() const { return disabledColour_; }
  const StyleColor& GetPressedColor() const { return pressedColour_; }
  const StyleColor& GetSelectedColor() const { return selectedColour_; }
  const BackgroundSetValues& GetBackgrounds() const { return backgrounds_; }
  // Another three-part set (table rows take the list stripes); its images are claimed.
  void SetBackgrounds(const BackgroundSetValues& backgrounds);
  // The look at rest in a colour of the control's own (a key's white or black): from now on
  // the background pieces are drawn tinted, each look by its colour.
  void SetNormalBackgroundColor(const StyleColor& colour);
  // The pressed and the focused look's colours (a toggle's state in its colours); drawn tinted
  // as the look at rest is.
  void SetPressedAndSelectedBackgroundColor(const StyleColor& colour);
  // The greyed-out look in a colour of the control's own (a tile that turns red while a survey
  // runs): from now on that look alone is drawn tinted, whatever the rendering mode.
  void SetDisabledBackgroundColor(const StyleColor& colour);
  // Another background type and rendering mode than the style's (a screen's own look for its
  // buttons); the images of the set now in use are claimed.
  void SetBackgroundTypeAndRenderingMode(int backgroundType, int renderingMode);
  const NinePartsSetValues& GetNinePartsBackgrounds() const { return ninePartsBackgrounds_; }
  bool GetDrawBackground() const { return drawBackground_; }
  void SetDrawBackground(bool draw) { drawBackground_ = draw; }

 protected:
  // The next SetState calls OnStateChanged even for an unchanged state.
  void RequestReapply() { reapply_ = true; }
  // The state a focus notification shows: active, or disabled while greyed out.
  void ShowFocusState(int stateWhenNotGreyed);

 private:
  void ClaimBackgroundImages();

  const StylesGen::StyleGroup* style_;
  int renderingMode_ = StylesGen::rm_Guiliani;
  StyleColor emptyColour_;
  StyleColor disabledColour_;
  StyleColor pressedColour_;
  StyleColor selectedColour_;
  bool drawBackground_ = true;
  bool tintDisabled_ = false;
  int backgroundType_ = StylesGen::bg_ThreeParts;
  int shape_ = StylesGen::sh_Single;
  BackgroundSetValues backgrounds_;
  NinePartsSetValues ninePartsBackgrounds_;
  int state_ = vs_Normal;
  bool reapply_ = true;
  // The background images stay claimed while the control lives, so the kit keeps them loaded.
  std::vector<ImageResourceRef> imageClaims_;
};

// The caller's style group, or the templates' default group of the control class.
template <class Accessor>
const StylesGen::StyleGroup* StyleOrDefault(const StylesGen::StyleGroup* style, const Accessor& fallback) {
  return style ? style : &fallback.Storage();
}

// Sets the pointer-transparent flag of the object (skipped by the hit test, its children still
// hit); with `deep`, of every descendant too, depth first. Each child list is copied before it
// is walked.
void SetObjectFlagDeep(CGUIObject* object, bool value, int deep);
