/*
 * Breaks a label's text between words to fit its width, then lets the label shrink to its widest
 * line. Both label functions measure in the label's stored font. Call WrapLabel first: sizing
 * unwrapped text would measure the long line and leave the width as it was.
 */
#include "Screens/SystemToolsScreens/LabelWrap.h"

#include <algorithm>
#include <sstream>

#include "GuiKit/Controls/CGUIText.h"

namespace SystemToolsScreens {

std::wstring WrapWords(const std::wstring& text, FontResource_t font, float width) {
  std::wstring out;
  std::wistringstream paragraphs(text);
  std::wstring paragraph;
  bool firstParagraph = true;
  while (std::getline(paragraphs, paragraph, L'\n')) {
    if (!firstParagraph) out += L'\n';
    firstParagraph = false;
    std::wistringstream words(paragraph);
    std::wstring line;
    for (std::wstring word; words >> word;) {
      // With room for seven characters, "one two three" grows to "one two", then "three" no longer
      // fits and starts the next line: "one two\nthree". Runs of blanks shrink to one, since >>
      // skips them.
      const std::wstring longer = line.empty() ? word : line + L' ' + word;
      // A word wider than the label stands alone on its line.
      if (line.empty() || MeasureText(eC_String(longer.c_str()), font).first <= width) {
        line = longer;
      } else {
        out += line + L'\n';
        line = word;
      }
    }
    out += line;
  }
  return out;
}

void WrapLabel(CKP4LabelControl& label) {
  CGUIText* text = label.GetLabel();
  if (!text) return;
  const FontResource_t font = static_cast<FontResource_t>(label.GetStoredTextStyle().GetFont());
  text->SetMultiLine(true);
  // Wrapping again keeps earlier breaks, so a label made wider later does not rejoin its lines.
  label.SetTextIfChanged(eC_String(WrapWords(text->GetText().ToWide(), font, label.GetWidth()).c_str()));
}

void SizeToWidestLine(CKP4LabelControl& label) {
  CGUIText* text = label.GetLabel();
  if (!text) return;
  const FontResource_t font = static_cast<FontResource_t>(label.GetStoredTextStyle().GetFont());
  std::wistringstream lines(text->GetText().ToWide());
  float widest = 0;
  for (std::wstring line; std::getline(lines, line, L'\n');)
    widest = std::max(widest, static_cast<float>(MeasureText(eC_String(line.c_str()), font).first));
  label.SetWidth(std::min(widest, static_cast<float>(label.GetWidth())));
}

}  // namespace SystemToolsScreens
