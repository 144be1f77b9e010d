#pragma once
// What a change of the display language does to the kit's resources, around the string resource
// provider's switch: before it, the fonts are released when a language is being left and the
// pictures the old language had replaced are put back; after it, the new language's pictures and
// fonts are registered and the fonts claimed again. The program's two language handlers
// (src/MyGUI/LanguageHandlers.h) call these; the GUI root's end frees the fonts itself.
//
// A provider replacement hands the new provider the language, which then leaves no language:
// nothing is released, and the fonts gain a claim that the kit's count keeps until the end.

#include <string>

class LanguageResourceSwitch {
 public:
  // `leaving` is the language being left (empty at the first application of a language).
  void OnLanguageChanging(const std::wstring& leaving);
  void OnLanguageChanged(const std::wstring& entered);
  // One claim of each font goes (what the GUI root's end does to every font).
  void ReleaseFonts();
};
