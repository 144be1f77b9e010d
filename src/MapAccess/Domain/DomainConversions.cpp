#include "MapAccess/Domain/DomainConversions.h"

#include <limits>

#include <boost/make_shared.hpp>

#include "Utils/Text/TextConversion.h"

namespace _MapAnticorruptionLayer_ {
namespace MapDomainModel {

namespace {

std::string Narrow(const std::wstring& text) { return Util::WideToUtf8(text); }
std::wstring Wide(const std::string& text) { return Util::Utf8ToWide(text); }

// Applies an assigned field through the setter.
template <class T, class Setter>
void Apply(const DBRecord<T>& field, Setter set) {
  if (field.IsAssigned()) set(field.Value);
}

// Loads a nullable column only when it holds a value.
template <class T, class V, class Convert>
void LoadPresent(const boost::shared_ptr<V>& value, DBRecord<T>& field, Convert convert) {
  if (value) field.Load(convert(*value));
}

template <class M>
void MapToDomain(const MapObject& r, M& m) {
  Apply(r.ID, [&](const uuid& v) { m.SetID(v); });
  Apply(r.Name, [&](const std::wstring& v) { m.SetName(Narrow(v)); });
  Apply(r.BriefName, [&](const std::wstring& v) { m.SetBriefName(Narrow(v)); });
  Apply(r.CoordSysID, [&](const uuid& v) { m.SetCoordSysID(v); });
}

template <class M>
void MapFromDomain(const M& m, MapObject& r) {
  r.ID.Load(m.GetID());
  r.Name.Load(Wide(m.GetName()));
  LoadPresent(m.GetBriefName(), r.BriefName, Wide);
  r.CoordSysID.Load(m.GetCoordSysID());
}

template <class S>
void SystemFromDomain(const S& s, CoordSysObject& r) {
  r.ID.Load(s.GetID());
  r.Name.Load(Wide(s.GetName()));
  r.CTime.Load(s.GetCTime());
  r.Sys.Load(Wide(s.GetSys()));
  r.Zone.Load(Wide(s.GetZone()));
  r.VSys.Load(Wide(s.GetVSys()));
  r.VZone.Load(Wide(s.GetVZone()));
  r.CoordSysType.Load(static_cast<_DB_Specs_::ECoordSysType>(static_cast<std::int32_t>(s.GetCoordSysType())));
  r.Transform.Load(Wide(s.GetTransform()));
}

std::int32_t Low32(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

}  // namespace

void CopyToDomain(const MapObject& record, const boost::shared_ptr<MS::Map>& map) { MapToDomain(record, *map); }
void CopyToDomain(const MapObject& record, const boost::shared_ptr<MS::GeneralMap>& map) { MapToDomain(record, *map); }
void CopyFromDomain(const boost::shared_ptr<MS::Map>& map, MapObject& record) { MapFromDomain(*map, record); }
void CopyFromDomain(const boost::shared_ptr<MS::GeneralMap>& map, MapObject& record) { MapFromDomain(*map, record); }

void SetCurrentFlag(MS::GeneralMap& map, bool current) { map.SetCurrent(current ? 1 : 0); }

// --- layers and styles ---------------------------------------------------------------------------

void CopyToDomain(const LayerObject& r, const boost::shared_ptr<MS::Layer>& layer) {
  MS::Layer& l = *layer;
  Apply(r.ID, [&](const uuid& v) { l.SetID(v); });
  Apply(r.Name, [&](const std::wstring& v) { l.SetName(Narrow(v)); });
  Apply(r.CTime, [&](double v) { l.SetCTime(v); });
  Apply(r.MapID, [&](const uuid& v) { l.SetMapID(v); });
  Apply(r.CoordSysID, [&](const uuid& v) { l.SetCoordSysID(v); });
  Apply(r.LayerNum, [&](int v) { l.SetLayerNum(v); });
  // The type is read, never written: an update keeps a layer among the ordinary ones it was made as.
  Apply(r.StyleID, [&](const uuid& v) { l.SetStyleID(v); });
  Apply(r.State, [&](bool v) { l.SetVisible(v); });
}

void CopyFromDomain(const boost::shared_ptr<MS::Layer>& layer, LayerObject& r) {
  const MS::Layer& l = *layer;
  r.ID.Load(l.GetID());
  r.Name.Load(Wide(l.GetName()));
  r.CTime.Load(l.GetCTime());
  r.MapID.Load(l.GetMapID());
  r.CoordSysID.Load(l.GetCoordSysID());
  r.LayerNum.Load(Low32(l.GetLayerNum()));
  LoadPresent(l.GetStyleID(), r.StyleID, [](const uuid& v) { return v; });
  r.State.Load(l.IsVisible());
}

void CopyToDomain(const MapStyleObject& r, const boost::shared_ptr<MS::Layer>& layer) {
  MS::Layer& l = *layer;
  Apply(r.ID, [&](const uuid& v) {
    l.Style.SetID(v);
    l.SetStyleID(v);
  });
  Apply(r.Name, [&](const std::wstring& v) { l.SetStyleName(Narrow(v)); });
  Apply(r.Color, [&](unsigned v) { l.SetStyleColor(v); });
  Apply(r.Font, [&](const std::wstring& v) { l.SetStyleFont(Narrow(v)); });
  // The two share one column, written whole from the record once either of them is given.
  if (r.Line.IsAssigned() || r.LineWidth.IsAssigned()) l.SetLineStyle(Narrow(r.Line.Value), r.LineWidth.Value);
  Apply(r.FlagsBit0, [&](bool v) { l.SetStyleFlag0(v); });
  Apply(r.FlagsBit1, [&](bool v) { l.SetStyleFlag1(v); });
}

void CopyFromDomain(const boost::shared_ptr<MS::Layer>& layer, MapStyleObject& r) {
  const MS::Layer& l = *layer;
  LoadPresent(l.GetStyleID(), r.ID, [](const uuid& v) { return v; });
  r.Name.Load(Wide(l.GetStyleName()));
  r.Color.Load(l.GetStyleColor());
  r.Font.Load(Wide(l.GetStyleFont()));
  std::string pattern;
  int width = 0;
  l.GetLineStyle(pattern, width);
  r.Line.Load(Wide(pattern));
  r.LineWidth.Load(width);
  r.FlagsBit0.Load(l.IsStyleFlag0Set());
  r.FlagsBit1.Load(l.IsStyleFlag1Set());
}

// --- coordinate systems and resources ------------------------------------------------------------

void CopyToDomain(const CoordSysObject& r, const boost::shared_ptr<MS::CoordinateSystem>& system) {
  MS::CoordinateSystem& s = *system;
  Apply(r.ID, [&](const uuid& v) { s.SetID(v); });
  Apply(r.Name, [&](const std::wstring& v) { s.SetName(Narrow(v)); });
  Apply(r.CTime, [&](double v) { s.SetCTime(v); });
  Apply(r.Sys, [&](const std::wstring& v) { s.SetSys(Narrow(v)); });
  Apply(r.Zone, [&](const std::wstring& v) { s.SetZone(Narrow(v)); });
  Apply(r.VSys, [&](const std::wstring& v) { s.SetVSys(Narrow(v)); });
  Apply(r.VZone, [&](const std::wstring& v) { s.SetVZone(Narrow(v)); });
  Apply(r.CoordSysType, [&](_DB_Specs_::ECoordSysType v) { s.SetCoordSysType(static_cast<std::int64_t>(v)); });
  Apply(r.Transform, [&](const std::wstring& v) { s.SetTransform(Narrow(v)); });
}

void CopyFromDomain(const boost::shared_ptr<MS::CoordinateSystem>& system, CoordSysObject& record) {
  SystemFromDomain(*system, record);
}
void CopyFromDomain(const boost::shared_ptr<MS::GeneralCoordinateSystem>& system, CoordSysObject& record) {
  SystemFromDomain(*system, record);
}

void CopyFromDomain(const boost::shared_ptr<MS::Resource>& resource, ResourceObject& r) {
  const MS::Resource& s = *resource;
  r.ID.Load(s.GetID());
  r.Name.Load(Wide(s.GetName()));
  r.CTime.Load(s.GetCTime());
  r.OType.Load(static_cast<_DB_Specs_::EMapObjectType>(Low32(s.GetOType())));
  r.Path.Load(Wide(s.GetPath()));
  LoadPresent(s.GetObjID(), r.ObjID, [](const uuid& v) { return v; });
  r.StorePlace.Load(static_cast<_DB_Specs_::EResourceStorePlace>(Low32(s.GetStorePlace())));
}

// --- coordinates ---------------------------------------------------------------------------------

void CopyToDomain(const CoordObject& r, const boost::shared_ptr<MS::Coordinate>& coordinate) {
  MS::Coordinate& c = *coordinate;
  Apply(r.ID, [&](const uuid& v) { c.SetID(v); });
  Apply(r.Name, [&](const std::wstring& v) { c.SetName(Narrow(v)); });
  Apply(r.CTime, [&](double v) { c.SetCTime(v); });
  Apply(r.R1, [&](double v) { c.SetR1(v); });
  Apply(r.R2, [&](double v) { c.SetR2(v); });
  Apply(r.R3, [&](double v) { c.SetR3(v); });
  Apply(r.HDOP, [&](double v) { c.SetHDOP(v); });
  Apply(r.VDOP, [&](double v) { c.SetVDOP(v); });
  Apply(r.TDOP, [&](double v) { c.SetTDOP(v); });
  Apply(r.HRMS, [&](double v) { c.SetHRMS(v); });
  Apply(r.VRMS, [&](double v) { c.SetVRMS(v); });
  Apply(r.GPSSats, [&](int v) { c.SetGPSSats(v); });
  Apply(r.GLOSats, [&](int v) { c.SetGLOSats(v); });
  Apply(r.Epochs, [&](int v) { c.SetEpochs(v); });
  Apply(r.AntID, [&](const std::wstring& v) { c.SetAntID(Narrow(v)); });
  Apply(r.AntHeight, [&](double v) { c.SetAntHeight(v); });
  Apply(r.AntHeightMode, [&](_DB_Specs_::EAntennaHeightMeasMode v) { c.SetAntHeightMode(v); });
  Apply(r.CoordSysID, [&](const uuid& v) { c.SetCoordSysID(v); });
  Apply(r.GeomObjID, [&](const uuid& v) { c.SetGeomObjID(v); });
  Apply(r.CoordsType, [&](_DB_Specs_::ECoordsType v) { c.SetCoordsType(v); });
  Apply(r.DataType, [&](_DB_Specs_::ECoordsDataType v) { c.SetDataType(v); });
  Apply(r.ErrorType, [&](_DB_Specs_::ECoordsErrorType v) { c.SetErrorType(v); });
  if (r.C.IsAssigned()) {
    // A list of fewer than ten terms throws std::out_of_range at the first one missing, the
    // terms before it set.
    const std::vector<double>& t = r.C.Value;
    void (MS::Coordinate::*const setters[])(double) = {&MS::Coordinate::SetC1, &MS::Coordinate::SetC2,
                                                       &MS::Coordinate::SetC3, &MS::Coordinate::SetC4,
                                                       &MS::Coordinate::SetC5, &MS::Coordinate::SetC6,
                                                       &MS::Coordinate::SetC7, &MS::Coordinate::SetC8,
                                                       &MS::Coordinate::SetC9, &MS::Coordinate::SetC10};
    for (std::size_t i = 0; i < CoordObject::kAccuracyTerms; ++i) (c.*setters[i])(t.at(i));
  }
}

void CopyFromDomain(const boost::shared_ptr<MS::Coordinate>& coordinate, CoordObject& r) {
  const MS::Coordinate& c = *coordinate;
  r.ID.Load(c.GetID());
  r.Name.Load(Wide(c.GetName()));
  r.CTime.Load(c.GetCTime());
  r.R1.Load(c.GetR1());
  r.R2.Load(c.GetR2());
  r.R3.Load(c.GetR3());
  r.HDOP.Load(c.GetHDOP());
  r.VDOP.Load(c.GetVDOP());
  r.TDOP.Load(c.GetTDOP());
  r.HRMS.Load(c.GetHRMS());
  r.VRMS.Load(c.GetVRMS());
  r.GPSSats.Load(Low32(c.GetGPSSats()));
  r.GLOSats.Load(Low32(c.GetGLOSats()));
  r.Epochs.Load(Low32(c.GetEpochs()));
  r.AntID.Load(Wide(c.GetAntID()));
  r.AntHeight.Load(c.GetAntHeight());
  r.AntHeightMode.Load(static_cast<_DB_Specs_::EAntennaHeightMeasMode>(Low32(c.GetAntHeightMode())));
  LoadPresent(c.GetCoordSysID(), r.CoordSysID, [](const uuid& v) { return v; });
  r.GeomObjID.Load(c.GetGeomObjID());
  r.CoordsType.Load(static_cast<_DB_Specs_::ECoordsType>(Low32(c.GetCoordsType())));
  r.DataType.Load(static_cast<_DB_Specs_::ECoordsDataType>(Low32(c.GetDataType())));
  r.ErrorType.Load(static_cast<_DB_Specs_::ECoordsErrorType>(Low32(c.GetErrorType())));
  r.C.Load({c.GetC1(), c.GetC2(), c.GetC3(), c.GetC4(), c.GetC5(), c.GetC6(), c.GetC7(), c.GetC8(), c.GetC9(),
            c.GetC10()});
}

// --- shapes --------------------------------------------------------------------------------------

void CopyToDomain(const ShapeObject& r, MS::Shape& s) {
  Apply(r.ID, [&](const uuid& v) { s.SetID(v); });
  Apply(r.Name, [&](const std::wstring& v) { s.SetName(Narrow(v)); });
  Apply(r.CTime, [&](double v) { s.SetCTime(v); });
  Apply(r.OType, [&](_DB_Specs_::EMapObjectType v) { s.SetOType(v); });
  Apply(r.Layer, [&](const uuid& v) { s.SetLayer(v); });
  Apply(r.Length, [&](double v) { s.SetLength(v); });
  Apply(r.Area, [&](double v) { s.SetArea(v); });
  Apply(r.Sign, [&](wchar_t v) { s.SetSign(static_cast<std::int64_t>(static_cast<std::uint16_t>(v))); });
  Apply(r.CodeComment, [&](const std::wstring& v) { s.SetCodeComment(Narrow(v)); });
  Apply(r.CodeName, [&](const std::wstring& v) { s.SetCodeName(Narrow(v)); });
  Apply(r.CodeID, [&](int v) { s.SetCodeID(v); });
  Apply(r.CodeCategory, [&](const std::wstring& v) { s.SetCodeCategory(Narrow(v)); });
  Apply(r.CodeDescription, [&](const std::wstring& v) { s.SetCodeDescription(Narrow(v)); });

  const uuid& owner = r.ID.Value;
  if (r.InfoNames.IsAssigned() || r.InfoValues.IsAssigned()) {
    s.CodeAttributes.clear();
    const auto& names = r.InfoNames.Value;
    const auto& values = r.InfoValues.Value;
    for (std::size_t i = 0; i < names.size(); ++i) {
      auto attribute = boost::make_shared<MS::CodeAttribute>();
      attribute->SetObjID(owner);
      attribute->SetName(Narrow(names[i]));
      // A name without a value of its own is kept with the empty value.
      attribute->SetValue(i < values.size() ? Narrow(values[i]) : std::string());
      s.CodeAttributes.push_back(attribute);
    }
  }
  if (r.Components.IsAssigned()) {
    s.Components.clear();
    for (const PolyShapeComponentObject& member : r.Components.Value) {
      auto component = boost::make_shared<MS::PolyShapeComponent>();
      component->SetSetID(owner);
      component->SetSetOType(static_cast<std::int64_t>(r.OType.Value));
      component->SetObjID(member.ID.Value);
      component->SetObjOType(static_cast<std::int64_t>(member.OType.Value));
      component->SetObjNum(member.ObjNum.Value);
      s.Components.push_back(component);
    }
  }
  if (r.Coords.IsAssigned()) {
    s.Coordinates.clear();
    for (const CoordObject& coord : r.Coords.Value) {
      auto coordinate = boost::make_shared<MS::Coordinate>();
      s.Coordinates.push_back(coordinate);
      CopyToDomain(coord, coordinate);
    }
  }
}

void CopyFromDomain(const MS::Shape& s, ShapeObject& r) {
  r.ID.Load(s.GetID());
  r.Name.Load(Wide(s.GetName()));
  r.CTime.Load(s.GetCTime());
  r.OType.Load(static_cast<_DB_Specs_::EMapObjectType>(Low32(s.GetOType())));
  r.Layer.Load(s.GetLayer());
  r.Length.Load(s.GetLength());
  r.Area.Load(s.GetArea());
  r.Sign.Load(static_cast<wchar_t>(static_cast<std::uint16_t>(s.GetSign())));
  LoadPresent(s.GetCodeComment(), r.CodeComment, Wide);
  LoadPresent(s.GetCodeName(), r.CodeName, Wide);
  const std::int64_t codeId = s.GetCodeID();
  const bool fits = codeId >= std::numeric_limits<int>::min() && codeId <= std::numeric_limits<int>::max();
  r.CodeID.Load(fits ? static_cast<int>(codeId) : std::numeric_limits<int>::max());
  LoadPresent(s.GetCodeCategory(), r.CodeCategory, Wide);
  LoadPresent(s.GetCodeDescription(), r.CodeDescription, Wide);

  std::vector<std::wstring> names, values;
  for (const auto& attribute : s.CodeAttributes) {
    if (!attribute) continue;
    names.push_back(Wide(attribute->GetName()));
    values.push_back(Wide(attribute->GetValue()));
  }
  r.InfoNames.Load(names);
  r.InfoValues.Load(values);

  std::vector<PolyShapeComponentObject> members;
  for (const auto& component : s.Components) {
    if (!component) continue;
    PolyShapeComponentObject member;
    member.ID.Set(component->GetObjID());
    // A link without an object type reads as a point, the only kind that is linked.
    const auto type = component->GetObjOType();
    member.OType.Set(type ? static_cast<_DB_Specs_::EMapObjectType>(Low32(*type)) : _DB_Specs_::e_Point);
    member.ObjNum.Set(Low32(component->GetObjNum()));
    members.push_back(member);
  }
  r.Components.Load(members);

  std::vector<CoordObject> coords;
  for (const auto& coordinate : s.Coordinates) {
    if (!coordinate) continue;
    coords.emplace_back();
    CopyFromDomain(coordinate, coords.back());
  }
  r.Coords.Load(coords);

  // Assigned, as the SQL store's read gives them; no writer takes the flags back into the counters.
  r.HasMedia.Set(s.GetMediaCount() != 0);
  r.HasPictures.Set(s.GetPicturesCount() != 0);
  r.HasRaw.Set(s.GetRawCount() != 0);
}

::MapDomainModel::ShapesFilterCriteria ToDomainCriteria(const ShapesFilterCriteria& criteria) {
  ::MapDomainModel::ShapesFilterCriteria domain;
  domain.objectType = criteria.objectType;
  domain.currentMapOnly = criteria.currentMapOnly;
  domain.layers.resize(criteria.layerFlags.size());
  for (std::size_t i = 0; i < criteria.layerFlags.size(); ++i) domain.layers[i] = criteria.layerFlags[i];
  domain.sortMode = criteria.sortMode;
  for (const CodeFilterCriterion& condition : criteria.codeFilters) {
    ::MapDomainModel::CodeCondition converted;
    converted.enabled = condition.Active;
    for (const AttributeCriterion& attribute : condition.Attributes) {
      converted.attributes.push_back({Narrow(attribute.First), attribute.Operator, Narrow(attribute.Second)});
    }
    converted.codeName = Narrow(condition.CodeName);
    converted.codeId = condition.CodeID;
    converted.codeCategory = Narrow(condition.CodeCategory);
    converted.codeDescription = Narrow(condition.CodeDescription);
    converted.codeNameComparison = condition.CodeNameOperator;
    converted.codeIdComparison = condition.CodeIDOperator;
    converted.codeCategoryComparison = condition.CodeCategoryOperator;
    converted.codeDescriptionComparison = condition.CodeDescriptionOperator;
    domain.conditions.push_back(converted);
  }
  return domain;
}

}  // namespace MapDomainModel
}  // namespace _MapAnticorruptionLayer_
