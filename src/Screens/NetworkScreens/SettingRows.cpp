#include "Screens/NetworkScreens/SettingRows.h"

#include "Controls/Buttons/ValueButtons.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/NetworkScreens/CheckedEditor.h"
#include "Screens/NetworkScreens/NetworkServiceRows.h"
#include "StyleAccessors.h"

namespace NetworkScreens {

void SettingRowsForm::Add(ScreenBuilder& builder, const StylesGen::IControlTemplates& templates, const SettingRow& row,
                          const wchar_t* context) {
  if (cells_++ % 2 == 0) builder.GetGrid().NextRow();
  const Localization::TranslatedText caption = ScreenBases::Text(row.caption, context);
  switch (row.kind) {
    case RowKind::Switch:
      builder.AddBoundCheckBox(caption, row.id);
      break;
    case RowKind::Secret:
      secrets_.emplace_back(builder.AddValueTextButton(caption, eC_String(), MakeCheckedEditor(row.id, row.check), nullptr),
                            row.id);
      break;
    case RowKind::Link:
      builder.AddMenuButton(caption, row.target);
      break;
    case RowKind::Value:
      if (row.shown) {
        ownTexts_.push_back({builder.AddValueTextButton(caption, eC_String(), MakeCheckedEditor(row.id, row.check),
                                                        &templates.GetValueButton_Center().Storage()),
                             row.id, row.shown});
        break;
      }
      builder.AddValueCommandButton(caption, row.id, MakeCheckedEditor(row.id, row.check),
                                    &templates.GetValueButton_Center().Storage());
      break;
  }
}

void SettingRowsForm::AddAll(ScreenBuilder& builder, const StylesGen::IControlTemplates& templates,
                             const std::vector<SettingRow>& rows, const wchar_t* context) {
  for (const SettingRow& row : rows) Add(builder, templates, row, context);
  UpdateSecrets();
}

void SettingRowsForm::UpdateSecrets() {
  for (auto& [button, id] : secrets_) button->SetValueText(eC_String(MaskSecret(Settings::GetValueTextById(id))));
  for (const OwnText& row : ownTexts_) row.button->SetValueText(eC_String(row.shown(Settings::GetValueTextById(row.id))));
}

}  // namespace NetworkScreens
