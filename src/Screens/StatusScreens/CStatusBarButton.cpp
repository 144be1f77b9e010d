/*
 * Combines two independent inputs into what a status bar button shows: the look, which picks a
 * text style and an image list, and an index per layer, which picks an image from that list.
 * ApplyStyle fills the lists and styles, the kinds set the indices, and ApplyLook brings both to
 * the kit controls. An index set through SetLayerImage therefore stays invisible until the next
 * ApplyLook, which Update, Refresh and a change of focus look all reach. Until the first
 * ApplyStyle the look is only remembered.
 */
#include "Screens/StatusScreens/CStatusBarButton.h"

#include <algorithm>

#include "Commands/SwitchToScreen.h"
#include "Controls/Base/DrawImageStretched.h"
#include "GuiKit/Core/KitSingletons.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Text/TextConversion.h"

namespace {

CGUICommandPtr SwitchTo(int screenId) {
  return CGUICommandPtr(new Commands::SwitchToScreen(screenId, nullptr, CStatusBarButton::kSwitchMode));
}

// The button itself counts as inside, and so does its inner button, which is where RequestFocus
// sends the focus. No object gives false.
bool Inside(const CGUIObject* object, const CGUIObject& container) {
  return object && (object == &container || object->IsDescendantOf(&container));
}

}  // namespace

CStatusBarButton::CStatusBarButton(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                   eC_Value height, int screenId, int layers, int labels, ObjectHandle_t id,
                                   const std::string& testName, const std::string& updateName)
    : CGUICompositeObject(parent, x, y, width, height, id), targetScreen_(screenId) {
  SetAutoTestId(kTestNamePrefix + testName);
  inner_ = new CKP4IconButton(this, 0, 0, width, height, {}, eC_String(), CGUICommandPtr());
  inner_->SetCommand(SwitchTo(screenId));
  for (const CGUIDirection_t direction : {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN})
    inner_->SetNeighbour(direction, NEIGHBOUR_NONE);
  // indices_ grows in step with layers_, so one layer number is valid for both.
  for (int i = 0; i < layers; ++i) {
    auto* layer = new CKP4Image(this, 0, 0, width, height - 8, ImageResource_t{});
    layer->SetDisabled(true);
    layers_.push_back(layer);
    indices_.push_back(0);
  }
  for (int i = 0; i < labels; ++i) {
    auto* label = new CKP4Label(this, 0, 0, width, height, eC_String());
    label->GetLabel()->SetMultiLine(false);
    label->SetDisabled(true);
    labels_.push_back(label);
  }
  SetDisabled(false);
  // The switch is looked up once and kept. An update name of "GPS" gives the id
  // "Stng/Temporary/StatusBar/UpdateButtonGPS".
  update_ = Settings::GetObjectById(kUpdateSettingPrefix + updateName);
}

CStatusBarButton::~CStatusBarButton() = default;

void CStatusBarButton::ApplyStyle(const StylesGen::IStyle& style) {
  const StylesGen::ITopStatusBar bar = style.Root().GetTopStatusBar();
  textStyles_[kNormalLook] = TextStyleValues::FromStyle(bar.GetNormal().GetButton());
  textStyles_[kGreyedLook] = textStyles_[kNormalLook];
  textStyles_[kFocusedLook] = TextStyleValues::FromStyle(bar.GetSelected().GetButton());
  const StylesGen::ITopStatusBarBorder border = bar.GetNormal().GetBorder();
  // The border set in this order: a pressed button shows the Selected image, a focused one the
  // Pressed image.
  SetIconButtonImages(*inner_, border.GetNormal(), border.GetSelected(), border.GetPressed());
  // The kind's part comes after the default text styles, so a kind that calls SetTextStyles
  // replaces them and the others keep the plain button style.
  ApplyStyle(bar);
  // Has to be set before ApplyLook, which otherwise returns without touching the controls.
  styled_ = true;
  ApplyLook(ChooseLook());
  InvalidateArea();
}

// `list` names one getter, called on the Normal and on the Selected group. The greyed look gets
// the normal images until SetGreyedImages replaces them.
void CStatusBarButton::SetImageLists(const StylesGen::ITopStatusBar& bar, ImageListOf list) {
  const auto copy = [](const StylesGen::ImageResourceRange& range) {
    return std::vector<ImageResource_t>(range.first, range.last);
  };
  images_[kNormalLook] = copy((bar.GetNormal().*list)());
  images_[kGreyedLook] = images_[kNormalLook];
  images_[kFocusedLook] = copy((bar.GetSelected().*list)());
}

void CStatusBarButton::SetTextStyles(const StylesGen::ITopStatusBar& bar, TextStyleOf group) {
  textStyles_[kNormalLook] = TextStyleValues::FromStyle((bar.GetNormal().*group)());
  textStyles_[kGreyedLook] = textStyles_[kNormalLook];
  textStyles_[kFocusedLook] = TextStyleValues::FromStyle((bar.GetSelected().*group)());
}

// Does not ask the update switch, so the layout and look can be renewed while updates are frozen.
void CStatusBarButton::Refresh() {
  InitLayout();
  ApplyLook(ChooseLook());
  InvalidateArea();
}

bool CStatusBarButton::Update() {
  // Frozen: icons, texts and the blink phase stay as they are.
  if (!update_ || update_->GetValue() != L"on") return false;
  // The content comes before the phase flip, so a blink started in it shows its tint in this same
  // update. The phase then alternates, one full blink taking two updates, and a blinking button
  // reports a change each time.
  bool changed = UpdateContent();
  if (blink_) {
    blinkPhase_ = !blinkPhase_;
    changed = true;
  }
  if (changed) {
    ApplyLook(ChooseLook());
    InvalidateArea();
  }
  return changed;
}

void CStatusBarButton::SetTargetScreen(int screenId) {
  targetScreen_ = screenId;
  inner_->SetCommand(SwitchTo(screenId));
}

void CStatusBarButton::SetLayerImage(std::size_t layer, int index) {
  if (layer < indices_.size()) indices_[layer] = index;
}

bool CStatusBarButton::SetLabelText(std::size_t label, const std::wstring& text) {
  CKP4Label* target = GetLabel(label);
  if (!target || target->GetLabel()->GetText().ToWide() == text) return false;
  target->GetLabel()->SetText(eC_String(text.c_str()));
  target->InvalidateArea();
  return true;
}

void CStatusBarButton::SetLayerVisible(std::size_t layer, bool visible) {
  if (CKP4Image* image = GetImageLayer(layer)) image->SetInvisible(!visible);
}

// Asking again for the same colour leaves the running phase alone, so kinds may call this on each
// update.
void CStatusBarButton::SetBlink(const StyleColor& colour) {
  if (blink_ && blinkColour_ == colour) return;
  blink_ = true;
  blinkColour_ = colour;
}

// The redraw is requested here because Update may find nothing changed, which would leave the tint
// of the last phase on the screen.
void CStatusBarButton::StopBlink() {
  if (blinkPhase_) InvalidateArea();
  blink_ = false;
  blinkPhase_ = false;
}

// Greyed wins over focus, so a greyed button keeps that look even with the focus on it.
CStatusBarButton::Look CStatusBarButton::ChooseLook() const {
  if (IsGrayedOut()) return kGreyedLook;
  if (Inside(CGUIFocus::GetFocussedObject(), *this) || Inside(CGUIFocus::GetHighlightedObject(), *this))
    return kFocusedLook;
  return kNormalLook;
}

void CStatusBarButton::ShowLook(Look look) {
  if (look == look_) return;
  ApplyLook(look);
  InvalidateArea();
}

// The inner button's focus notifications come up to the button in the kit's default way.
void CStatusBarButton::LoseFocus(CGUIObject* next) {
  CGUICompositeObject::LoseFocus(next);
  // The look follows from the notification instead of ChooseLook, so it does not depend on whether
  // the kit has already moved its focus pointer.
  ShowLook(IsGrayedOut() ? kGreyedLook : kNormalLook);
}

void CStatusBarButton::GetFocus() {
  CGUICompositeObject::GetFocus();
  ShowLook(IsGrayedOut() ? kGreyedLook : kFocusedLook);
}

void CStatusBarButton::ApplyLook(Look look) {
  // Stored before the style check, so the look is known even when there are no styles to apply
  // yet.
  look_ = look;
  if (!styled_) return;
  inner_->ApplyTextStyle(textStyles_[look]);
  for (CKP4Label* label : labels_) label->ApplyTextStyle(textStyles_[look]);
  const std::vector<ImageResource_t>& images = images_[look];
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    // An index of -1 or past the end of the list changes nothing: index 7 in a list of 6 images
    // keeps the image of the previous look or index.
    const int k = indices_[i];
    // A theme with fewer images leaves the layer as it is.
    if (k >= 0 && static_cast<std::size_t>(k) < images.size() && layers_[i]->GetImage() != images[k])
      layers_[i]->SetImage(images[k]);
  }
}

void CStatusBarButton::UpdateHint(int textId) { hint_ = CGUILocalisedText::Get(textId); }

bool CStatusBarButton::RequestFocus() {
  inner_->RequestFocus();
  return true;
}

bool CStatusBarButton::DoDraw() {
  if (!blinkPhase_) return true;
  // The selected border stretched over the whole button, tinted with the blink colour.
  const CGUIRect area = GetAbsRect();
  ImageDrawing::DrawImageInRect(IMG_STATUSBAR_BORDERGREYSELECTED, area.x1, area.y1, area.GetWidth(), area.GetHeight(),
                                blinkColour_.ToKitColor());
  return true;
}

AutoTests::PropertyMap CStatusBarButton::GetAutoTestProperties() const {
  return AutoTestIdentifiableBase::GetAutoTestProperties();
}
