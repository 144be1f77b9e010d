#include "Screens/HydroGuidanceScreens/TaskEditing/ShapefileEntityNames.h"

#include "Guidance/Shapefiles/ShapeFile.h"
#include "Utils/Text/TextConversion.h"

namespace HydroTaskEditing {

std::vector<std::wstring> ShapefileEntityNames(const std::string& base, ShapeKind kind) {
  std::vector<std::wstring> names;
  const auto file = Shapefiles::ShapeFile::OpenForReading(base);
  if (!file) return names;
  const int type = file.Type(), count = file.Count();
  const bool wanted = kind == ShapeKind::kLines ? (type == SHPT_ARC || type == SHPT_ARCZ)
                                                : (type == SHPT_POINT || type == SHPT_POINTZ);
  if (!wanted || count <= 0) return names;
  const auto table = Shapefiles::AttributeTable::OpenForReading(base);
  const int field = table ? table.FieldIndex("NAME") : -1;
  const int named = field >= 0 ? table.RecordCount() : 0;
  int unnamed = 0;
  for (int i = 0; i < count; ++i) {
    std::wstring name = i < named ? Util::Utf8ToWide(table.ReadString(i, field)) : std::wstring();
    if (name.empty()) name = L"Unnamed (" + std::to_wstring(++unnamed) + L")";
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace HydroTaskEditing
