#pragma once
// One button of the status bar: a transparent icon button over the whole area that opens the
// button's pop-up screen, stacked image layers that show the state icons, and one or two labels.
// A kind (CStatusBarButtonKinds.h) decides what the icons and labels mean; the base gives the
// looks (normal, greyed, focused), the once-a-second update behind the kind's update switch and
// the blinking. Everything touches the kit only for what changed. GUI thread only.

#include <string>
#include <vector>

#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "Controls/Base/StyleValues.h"
#include "Controls/Wrappers/KitControls.h"
#include "DeviceManager/SettingViewCache.h"
#include "GUILIANI_Ex/KitTree/IHintable.h"
#include "Localization/TranslatedText.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "Settings/Interfaces/ISettingObject.h"
#include "Styles.h"

class CStatusBarButton : public CGUICompositeObject, public AutoTests::AutoTestIdentifiableBase, public IHintable {
 public:
  enum Look : int { kNormalLook = 0, kGreyedLook = 1, kFocusedLook = 2 };
  static constexpr const char* kUpdateSettingPrefix = "Stng/Temporary/StatusBar/UpdateButton";
  static constexpr const char* kTestNamePrefix = "TopStatusBar:";
  // The switch animation of the pop-up that a press opens (the back slide).
  static constexpr int kSwitchMode = 2;

  // `testName` is the kind's automatic-test name, `updateName` the end of its update switch.
  CStatusBarButton(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height, int screenId,
                   int layers, int labels, ObjectHandle_t id, const std::string& testName,
                   const std::string& updateName);
  ~CStatusBarButton() override;

  // The base part of the style, then the kind's (image lists, text styles), then the look.
  void ApplyStyle(const StylesGen::IStyle& style);
  // The kind's layout, the look and a redraw.
  void Refresh();
  // The kind's content while its update switch is on, then the blink phase; true when anything
  // changed (the button is then redrawn).
  bool Update();

  void SetTargetScreen(int screenId);
  int GetTargetScreen() const { return targetScreen_; }
  void SetLayerImage(std::size_t layer, int index);
  int GetLayerImage(std::size_t layer) const { return layer < indices_.size() ? indices_[layer] : -1; }
  CKP4Image* GetImageLayer(std::size_t i) const { return i < layers_.size() ? layers_[i] : nullptr; }
  CKP4Label* GetLabel(std::size_t i) const { return i < labels_.size() ? labels_[i] : nullptr; }
  std::size_t GetLayerCount() const { return layers_.size(); }
  std::size_t GetLabelCount() const { return labels_.size(); }
  CKP4IconButton* GetInnerButton() const { return inner_; }
  void SetNormalImages(std::vector<ImageResource_t> images) { images_[kNormalLook] = std::move(images); }
  void SetGreyedImages(std::vector<ImageResource_t> images) { images_[kGreyedLook] = std::move(images); }
  void SetFocusedImages(std::vector<ImageResource_t> images) { images_[kFocusedLook] = std::move(images); }

  void SetBlink(const StyleColor& colour);
  void StopBlink();
  bool IsBlinking() const { return blink_; }
  bool GetBlinkPhase() const { return blinkPhase_; }
  const StyleColor& GetBlinkColor() const { return blinkColour_; }

  // Greyed when greyed out, else focused when the focus or the highlight lies on or in it.
  Look ChooseLook() const;
  Look GetLook() const { return look_; }
  // The focus left the button (greyed or normal) or came to it (greyed or focused).
  void LoseFocus(CGUIObject* next) override;
  void GetFocus() override;

  // IHintable
  void SetTextAndHint(const eC_String&, const eC_String& hint) override { hint_ = hint; }
  eC_String GetHint() const override { return hint_; }
  // The translated text itself is the hint.
  void SetHint(const Localization::TranslatedText& text) { hint_ = text.Text; }
  // The kit's own string of that text id; an id without a string gives an empty hint.
  virtual void UpdateHint(int textId);

  bool RequestFocus() override;
  bool DoDraw() override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;

 protected:
  // The kind's image lists and text styles.
  virtual void ApplyStyle(const StylesGen::ITopStatusBar& bar) = 0;
  virtual void InitLayout() = 0;
  virtual bool UpdateContent() = 0;

  // The three image lists from one property of the Normal and Selected groups.
  using ImageListOf = StylesGen::ImageResourceRange (StylesGen::ITopStatusBarParts::*)() const;
  void SetImageLists(const StylesGen::ITopStatusBar& bar, ImageListOf list);
  // The three text styles from one text-style group of the Normal and Selected groups.
  using TextStyleOf = StylesGen::ITextStyle (StylesGen::ITopStatusBarParts::*)() const;
  void SetTextStyles(const StylesGen::ITopStatusBar& bar, TextStyleOf group);
  // Only a different text counts as a change.
  bool SetLabelText(std::size_t label, const std::wstring& text);
  void SetLayerVisible(std::size_t layer, bool visible);

  SettingViewCache views_;

 private:
  void ApplyLook(Look look);
  void ShowLook(Look look);

  CKP4IconButton* inner_ = nullptr;
  std::vector<CKP4Image*> layers_;
  std::vector<int> indices_;
  std::vector<CKP4Label*> labels_;
  TextStyleValues textStyles_[3];
  std::vector<ImageResource_t> images_[3];
  bool styled_ = false;
  Look look_ = kNormalLook;
  eC_String hint_;
  StyleColor blinkColour_;
  bool blink_ = false;
  bool blinkPhase_ = false;
  int targetScreen_;
  Settings::SettingObjectPtr update_;
};
