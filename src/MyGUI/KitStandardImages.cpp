/*
 * Gives each of the kit's negative image ids, -72 to -1, a file path in the resource manager.
 * Single pictures are registered one by one, while frames and state sets go through helpers that
 * join a prefix with a piece or state name. A frame lists its nine ids because they are not in
 * sequence; a state set needs only its first id.
 */
#include <string>

#include "GuiKit/Resources/CGUIResourceManager.h"
#include "MyGUI/CMyGUI.h"

namespace {

void Register(const std::string& file, ImageResource_t id) {
  CGUIResourceManager::Instance().RegisterImageResource(eC_String(("GUILIANIResources/" + file).c_str()), id, false);
}

// A set of nine frame pieces in the order LLcorner, BottomEdge, LRcorner, ULcorner, TopEdge,
// URcorner, LeftEdge, RightEdge, Background.
void RegisterFrame(const std::string& prefix, const int (&ids)[9]) {
  // The position ties a name to its id, so the order here and in each id list must change
  // together: for "pressed_", index 4 gives pressed_TopEdge.png the id -50.
  static const char* const pieces[9] = {"LLcorner", "BottomEdge", "LRcorner", "ULcorner", "TopEdge",
                                        "URcorner", "LeftEdge",   "RightEdge", "Background"};
  for (int i = 0; i < 9; ++i) Register(prefix + pieces[i] + ".png", static_cast<ImageResource_t>(ids[i]));
}

// The states in the order Focussed, Highlighted, Pressed, Normal, GrayedOut, from the first id up.
void RegisterStates(const std::string& prefix, ImageResource_t first) {
  static const char* const states[5] = {"Focussed", "Highlighted", "Pressed", "Normal", "GrayedOut"};
  // Counts up towards zero: RBSelected starts at -20 (Focussed) and ends at -16 (GrayedOut), just
  // before the next set's -15.
  for (int i = 0; i < 5; ++i) Register(prefix + states[i] + ".png", static_cast<ImageResource_t>(first + i));
}

}  // namespace

void RegisterKitStandardImages() {
  Register("PlaceHolder.png", ImageResource_t{-72});
  Register("ButtonStandard.png", ImageResource_t{-61});
  Register("ButtonPressed.png", ImageResource_t{-64});
  Register("ButtonHighlighted.png", ImageResource_t{-63});
  // The button files spell "Grayedout" with a small o, unlike the "GrayedOut" of the state sets;
  // the spelling is part of the path.
  Register("ButtonGrayedout.png", ImageResource_t{-62});
  Register("ButtonFocussed.png", ImageResource_t{-65});
  // One picture may serve several ids: this file stands behind -65, -70 and -71.
  Register("ButtonFocussed.png", ImageResource_t{-70});
  Register("ButtonFocussed.png", ImageResource_t{-71});
  Register("ButtonStandard.png", ImageResource_t{-66});
  Register("ButtonPressed.png", ImageResource_t{-69});
  Register("ButtonHighlighted.png", ImageResource_t{-68});
  Register("ButtonGrayedout.png", ImageResource_t{-67});
  Register("SliderNormalBG.png", ImageResource_t{-24});
  Register("SliderNormalKnob.png", ImageResource_t{-23});
  Register("SliderHighlightedKnob.png", ImageResource_t{-22});
  Register("SliderPressedKnob.png", ImageResource_t{-21});
  RegisterStates("RBSelected", ImageResource_t{-20});
  RegisterStates("RBNotSelected", ImageResource_t{-15});
  RegisterFrame("standard_", {-36, -39, -35, -38, -41, -37, -42, -40, -34});
  RegisterFrame("highlight_", {-54, -57, -53, -56, -59, -55, -60, -58, -52});
  RegisterFrame("pressed_", {-45, -48, -44, -47, -50, -46, -51, -49, -43});
  RegisterFrame("grayedout_", {-27, -30, -26, -29, -32, -28, -33, -31, -25});
  RegisterStates("CheckBoxNotSelected", ImageResource_t{-10});
  RegisterStates("CheckBoxSelected", ImageResource_t{-5});
}
