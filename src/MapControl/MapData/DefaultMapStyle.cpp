/*
 * Supplies a layer's style, either read from the current map by identifier or built in memory as a
 * fallback.
 */
#include "MapControl/MapData/DefaultMapStyle.h"

#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/MapDataAccess.h"

namespace MapControl {

void CreateDefaultMapStyle(boost::shared_ptr<_MapAnticorruptionLayer_::MapStyleObject>& style) {
  style = boost::shared_ptr<_MapAnticorruptionLayer_::MapStyleObject>(new _MapAnticorruptionLayer_::MapStyleObject);
  style->Color.Set(0xFFFF0000u);
  style->Font.Set(std::wstring(L"FNT_16"));
  style->Name.Set(std::wstring());
  style->LineWidth.Set(1);
}

boost::shared_ptr<_MapAnticorruptionLayer_::MapStyleObject> ReadMapStyleOrDefault(const boost::uuids::uuid& styleId) {
  boost::shared_ptr<_MapAnticorruptionLayer_::MapStyleObject> style;
  if (!styleId.is_nil()) {
    auto factory = MapAccess::GetMapCommandFactory();
    if (factory && MapAccess::ExecuteMapCommand(factory->GetMapStyleCommands()->ReadMapStyle_CurMap(styleId, &style)) &&
        style) {
      return style;
    }
  }
  // A nil identifier, no factory, a failed command and a successful one that leaves the pointer
  // empty all end here. The call replaces the pointer, so nothing from a failed read is returned.
  CreateDefaultMapStyle(style);
  return style;
}

}  // namespace MapControl
