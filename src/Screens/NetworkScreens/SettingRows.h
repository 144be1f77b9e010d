#pragma once
// The rows of a network settings screen, in two columns: switches as check boxes, values as
// value buttons that open the setting's editor (typed texts pass their check), secrets shown
// one "*" per character, links to another screen.

#include <string>
#include <utility>
#include <vector>

#include "Screens/NetworkScreens/EntryChecks.h"

class CKP4ValueButtonControl;
class ScreenBuilder;

namespace StylesGen {
class IControlTemplates;
}

namespace NetworkScreens {

enum class RowKind { Switch, Value, Secret, Link };

struct SettingRow {
  const wchar_t* caption;  // untranslated; also the row's automation id
  std::string id;          // the setting (none for a link)
  RowKind kind = RowKind::Value;
  EntryKind check = EntryKind::None;
  int target = 0;          // the screen a link opens
  // A value row's own text for the setting's value, where the screen shows a value otherwise than
  // its view does; null: the view's display text.
  std::wstring (*shown)(const std::wstring& value) = nullptr;
};

// Adds rows to a builder and keeps the masked ones current.
class SettingRowsForm {
 public:
  // Each row in the next free cell; a new grid row every second cell.
  void Add(ScreenBuilder& builder, const StylesGen::IControlTemplates& templates, const SettingRow& row,
           const wchar_t* context);
  void AddAll(ScreenBuilder& builder, const StylesGen::IControlTemplates& templates, const std::vector<SettingRow>& rows,
              const wchar_t* context);
  // The masks and the rows' own texts again (after an editor wrote their setting).
  void UpdateSecrets();

 private:
  struct OwnText {
    CKP4ValueButtonControl* button;
    std::string id;
    std::wstring (*shown)(const std::wstring& value);
  };
  std::size_t cells_ = 0;
  std::vector<std::pair<CKP4ValueButtonControl*, std::string>> secrets_;
  std::vector<OwnText> ownTexts_;
};

}  // namespace NetworkScreens
