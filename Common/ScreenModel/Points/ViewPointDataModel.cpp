/*
 * Collects what the view screen shows for one point: paths of its pictures and voice records, and
 * the time of its newest coordinate record. Load stores the point's id first, because
 * LoadResourceNames takes the owner from that member, and then reads the point's shape for the
 * date. The two parts fail independently, so a point whose shape cannot be read may still show its
 * pictures.
 */
#include "ScreenModel/Points/ViewPointDataModel.h"

#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ResourceObject.h"
#include "MapAccess/ShapesFilterCriteria.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Points/PointLookup.h"
#include "Utils/Time/Mjd.h"

namespace SCREEN_MODEL {

namespace {

std::wstring Number(unsigned short value) { return std::to_wstring(value); }

}  // namespace

void ViewPointDataModel::LoadResourceNames(std::vector<std::wstring>& pictures,
                                           std::vector<std::wstring>& voices) const {
  pictures.clear();
  voices.clear();
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return;
  const boost::uuids::uuid owner = Ids::ToStorageOrder(pointId_);
  for (const int type : {static_cast<int>(_DB_Specs_::e_Picture), static_cast<int>(_DB_Specs_::e_Media)}) {
    _MapAnticorruptionLayer_::ShapesFilterCriteria filter;
    filter.objectType = type;
    filter.currentMapOnly = false;
    // Every layer is let through and the search is not limited to the current map; the owner check
    // below does the narrowing to this point.
    filter.layerFlags.assign(filter.layerFlags.size(), true);
    filter.sortMode = 1;
    boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::ResourceObject>> listed;
    // A failed listing skips just this type, so voice records are still read when pictures fail.
    if (!MapAccess::ExecuteMapCommand(factory->GetResourceCommands()->ReadResources(filter, &listed)) || !listed)
      continue;
    std::vector<std::wstring>& paths = type == _DB_Specs_::e_Picture ? pictures : voices;
    // Each listed entry is read again by its id, and owner and path are taken from that second
    // read. Entries that cannot be read are passed over.
    for (const auto& entry : *listed) {
      boost::shared_ptr<_MapAnticorruptionLayer_::ResourceObject> resource;
      if (!MapAccess::ExecuteMapCommand(
              factory->GetResourceCommands()->ReadResource(Ids::FromStorageOrder(entry.ID.Value), &resource)) ||
          !resource)
        continue;
      if (resource->ObjID.Value == owner) paths.push_back(resource->Path.Value);
    }
    // In the store's order (by name, the last first): the screens take the first as listed.
  }
}

void ViewPointDataModel::Load(const GUID& pointId) {
  pointId_ = pointId;
  LoadResourceNames(pictures_, voices_);
  dateTime_.clear();
  boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject> shape;
  if (!ReadShapeById(Ids::ToStorageOrder(pointId), shape) || !shape || shape->Coords.Value.empty()) return;
  const auto& records = shape->Coords.Value;
  const _MapAnticorruptionLayer_::CoordObject* newest = &records.front();
  // The strict comparison keeps the earlier record in the list when two have the same time.
  for (const auto& record : records)
    if (record.CTime.Value > newest->CTime.Value) newest = &record;
  const SYSTEMTIME time = Util::MjdToSystemTime(newest->CTime.Value);
  Util::FormattedStringBuilder text = GetTranslatedFormat("Date/Time : %1%.%2%.%3% - %4%:%5%:%6%", "View Point Data");
  // Numbers are not padded: 5 March 2024, 07:04:09 gives "5.3.2024 - 7:4:9".
  text % Number(time.wDay) % Number(time.wMonth) % Number(time.wYear) % Number(time.wHour) % Number(time.wMinute) %
      Number(time.wSecond);
  dateTime_ = text.Str();
}

}  // namespace SCREEN_MODEL
