#pragma once
// The colour screens: 115 "Color Set 1" (the ten field colours) and 116 "Color Set 2" (the seven
// vehicle, target and text colours), each colour a button opening 114 "Edit Colors" for its
// setting; 114 edits one "r;g;b" setting with three sliders, a swatch and a spectrum to touch.
// The hydro guidance colour screen opens 114 with its own settings (MakeEditColorCommand of
// Screens/Bases/GuidancePanels/EditColorCommand.h).

#include <array>
#include <cstdint>
#include <string>

#include "Controls/Basics/KP4Subject.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/Bases/GuidancePanels/EditColorCommand.h"

class CKP4IconSliderControl;

// The swatch beside each colour button: a label of no text on a background in the setting's
// colour (0xAARRGGBB); transparent white, the colour of a value that is none, lets the screen show.
class CKP4GuidanceColourSwatch : public CKP4LabelControl {
 public:
  using CKP4LabelControl::CKP4LabelControl;
  void SetBackgroundColour(std::uint32_t argb) { argb_ = argb; }
  std::uint32_t GetBackgroundColour() const { return argb_; }
  bool DoDraw() override;

 private:
  std::uint32_t argb_ = 0x00FFFFFFu;
};

class CKP4GuidanceColorSet1Screen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 115;
  explicit CKP4GuidanceColorSet1Screen(const ScreenCreateArgs& args);
};

class CKP4GuidanceColorSet2Screen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 116;
  explicit CKP4GuidanceColorSet2Screen(const ScreenCreateArgs& args);
};

class CKP4GuidanceColorScreen : public CKP4BaseScreen, public KP4Observer {
 public:
  static constexpr int kScreenId = GuidanceCommands::kEditColorsScreenId;

  // The edited colour as the swatch shows it, red, green, blue.
  static std::array<int, 3>& EditedColour();

  class SelectedColorControl : public CGUICompositeObject {
   public:
    SelectedColorControl(CGUICompositeObject* parent, eC_Value width, eC_Value height);
    bool DoDraw() override;

   private:
    FontResourceRef font_;
  };

  class ColorPickerControl : public CGUICompositeObject {
   public:
    ColorPickerControl(CGUICompositeObject* parent, eC_Value width, eC_Value height, ObjectHandle_t id);
    bool DoDraw() override;
  };

  explicit CKP4GuidanceColorScreen(const ScreenCreateArgs& args);
  ~CKP4GuidanceColorScreen() override;

  // A touch on the spectrum takes the colour under the finger.
  bool DoButtonDown(eC_Value absX, eC_Value absY) override;
  void Update(CGUIObject* argument) override;

  void SetColour(const std::array<int, 3>& rgb);
  void UpdateColorFromSliders();
  CKP4IconSliderControl* Slider(int i) const { return sliders_[static_cast<std::size_t>(i)]; }
  ColorPickerControl* Picker() const { return picker_; }
  SelectedColorControl* Swatch() const { return swatch_; }

 private:
  std::array<CKP4IconSliderControl*, 3> sliders_{};
  SelectedColorControl* swatch_ = nullptr;
  ColorPickerControl* picker_ = nullptr;
};

namespace GuidanceCommands {

// The edited colour written as three fields into the setting, the colours loaded into the drawing
// again, and back.
class ApplyColorSettingsCommand : public CGUICommand {
 public:
  explicit ApplyColorSettingsCommand(std::string settingId) : settingId_(std::move(settingId)) {}
  void Do() override;

 private:
  std::string settingId_;
};

}  // namespace GuidanceCommands
