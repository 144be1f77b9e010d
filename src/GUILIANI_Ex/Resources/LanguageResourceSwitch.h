#pragma once
// What a change of the display language does to the kit's resources, around the string resource
// provider's switch: before it, the fonts are released and the pictures the old language had
// replaced are put back; after it, the new language's pictures and fonts are registered and the
// fonts claimed again. The GUI root calls these from its two language handlers.
//
// The font claims are kept balanced: they are released only when this switch holds them and
// claimed only when it does not, so a provider replacement (whose new provider reports an empty
// old language) does not claim every font once more.

#include <string>

class LanguageResourceSwitch {
 public:
  // `leaving` is the language being left (empty at the first application of a language).
  void OnLanguageChanging(const std::wstring& leaving);
  void OnLanguageChanged(const std::wstring& entered);
  // At the GUI's end: the fonts go if they are still claimed.
  void ReleaseFonts();
  bool HoldsFonts() const { return fontsClaimed_; }

 private:
  bool fontsClaimed_ = false;
};
