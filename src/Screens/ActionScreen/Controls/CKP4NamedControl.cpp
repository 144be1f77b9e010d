#include "Screens/ActionScreen/Controls/CKP4NamedControl.h"

#include "Controls/Labels/CKP4LabelControl.h"
#include "Screens/ActionScreen/Controls/ActionTexts.h"

namespace ActionScreen {

namespace {

constexpr eC_Value kTwoLines = 36;

// A long name on several lines: the labels do not wrap by themselves.
std::wstring Folded(std::wstring text) {
  constexpr std::size_t kLine = 14;
  if (text.size() <= kLine) return text;
  for (wchar_t& c : text)
    if (c == L' ') c = L'\n';
  std::wstring folded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "Center Controls - Back": the dash's line goes.
    if (text.compare(i, 3, L"\n-\n") == 0) {
      folded += L'\n';
      i += 2;
      continue;
    }
    folded += text[i];
  }
  return folded;
}

}  // namespace

CKP4NamedControl::CKP4NamedControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                   eC_Value height, const StylesGen::IControlTemplates& templates,
                                   const std::wstring& name)
    : CKP4BaseActionScreenControl(parent, x, y, width, height, templates) {
  SetName(name);
  CKP4LabelControl* label = AddTileLabel(*this, 0, 0, width, height, templates.GetBaseActionScreenLabel().Storage());
  const std::wstring text = Tr(name.c_str());
  if (height < kTwoLines) {
    // A slot too low for two lines shows the first word, so nothing runs out of the tile.
    SetLabelText(*label, text.substr(0, text.find(L' ')));
    return;
  }
  label->GetLabel()->SetMultiLine(true);
  SetLabelText(*label, Folded(text));
}

}  // namespace ActionScreen
