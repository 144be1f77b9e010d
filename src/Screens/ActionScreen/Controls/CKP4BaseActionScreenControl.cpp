/*
 * Gives the action screen's tiles their position, name, input logging and a counted redraw that a
 * setting switches, with helpers to make and fill their text labels. SetLabelText reports whether
 * a text changed, and a tile can pass that answer straight to InvalidateIfChanged.
 */
#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"

#include <atomic>

#include "Controls/Behaviours/LogBehaviour.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "Utils/Text/TextConversion.h"

namespace ActionScreen {

namespace {
// One count for all tiles together; it only grows.
std::atomic<long> invalidations{0};
}

CKP4BaseActionScreenControl::CKP4BaseActionScreenControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                                         eC_Value width, eC_Value height,
                                                         const StylesGen::IControlTemplates& templates,
                                                         const StylesGen::StyleGroup* controlTemplate)
    : CKP4ButtonControl(parent, width, height, templates, controlTemplate, NO_HANDLE), templates_(templates) {
  SetBehaviour(new LogBehaviour());
  SetXPos(x);
  SetYPos(y);
}

void CKP4BaseActionScreenControl::SetName(const std::wstring& name) {
  name_ = name;
  SetAutoTestId(Util::WideToUtf8(name));
}

// Both conditions must hold before anything is counted, so with the test switch off the count
// stands still even when texts change.
void CKP4BaseActionScreenControl::InvalidateIfChanged(bool changed) {
  if (!changed || !Settings::GetValueBoolById("Stng/ActionScreen/Test/controls_invalidation")) return;
  ++invalidations;
  InvalidateArea();
}

long CKP4BaseActionScreenControl::GetInvalidationCount() { return invalidations.load(); }

CKP4LabelControl* AddTileLabel(CKP4BaseActionScreenControl& tile, eC_Value x, eC_Value y, eC_Value width,
                               eC_Value height, const StylesGen::StyleGroup& labelTemplate) {
  auto* label = new CKP4LabelControl(&tile, x, y, width, height, tile.Templates(), &labelTemplate,
                                     NO_HANDLE);
  return label;
}

// Compares with the text the label holds now, so the tile needs no copy of its own; an equal text
// leaves the label untouched.
bool SetLabelText(CKP4LabelControl& label, const std::wstring& text) {
  if (LabelText(label) == text) return false;
  label.SetTextIfChanged(eC_String(text));
  return true;
}

std::wstring LabelText(const CKP4LabelControl& label) { return label.GetLabel()->GetText().ToWide(); }

}  // namespace ActionScreen
