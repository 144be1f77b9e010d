/*
 * Converts shapes and spectrum tests, with everything nested in them, between database records and
 * access objects. A shape carries its coordinates, set links and name/value pairs; a test carries
 * its runs, and a run its channels, so the outer conversions call the inner ones element by
 * element. Common fields go through the base overloads of RecordConversions.h. When writing, most
 * scalar fields are merged only if assigned, while lists are resized or rebuilt to the object's
 * length. An update therefore relies on the record having been read first, since unassigned fields
 * keep what it holds.
 */
#include "MapAccess/SqlStore/ShapeConversions.h"

#include <algorithm>

#include "MapAccess/SqlStore/RecordConversions.h"
#include "MapAccess/SqlStore/SqlStoreCommand.h"

namespace _MapAnticorruptionLayer_ {
namespace SqlStore {

namespace {

// The static_cast lets one helper serve members of a different type than the field, such as an
// object type enum going into the integer of a set link. It also silences narrowing warnings, so
// check the ranges when pairing a new field with a smaller member.
template <class T, class V>
void Put(const DBRecord<T>& field, V& target) {
  if (field.IsAssigned()) target = static_cast<V>(field.Value);
}

void PutId(const ObjectID& field, MapsDb::Guid& target) {
  if (field.IsAssigned()) target = StoreKey(field.Value);
}

// The number is cast without being compared with the enumerators, so a stored value unknown to the
// enum reaches the object unchanged.
template <class E>
void LoadEnum(DBRecord<E>& field, int value) {
  field.Load(static_cast<E>(value));
}

// Three outcomes: with flags of 5 and bit 4, an assigned false gives 1, an assigned true leaves 5,
// and an unassigned field leaves flags untouched. The bit argument is a mask, not a bit position.
void SetBit(std::uint8_t& flags, std::uint8_t bit, const DBRecord<bool>& field) {
  if (field.IsAssigned()) flags = field.Value ? (flags | bit) : (flags & ~bit);
}

SpectrumMeasChannel ToChannel(const MapsDb::SpectrumMeasData& d) {
  SpectrumMeasChannel c;
  // The store's 16 bytes as they are, not turned into uuid order as identifiers are.
  const MapsDb::GuidBytes bytes = d.measId.ToMemoryBytes();
  std::copy(bytes.begin(), bytes.end(), c.MeasID.begin());
  c.SatSys = d.satSys;
  c.FrqBand = d.frqBand;
  c.AGC_Nom = d.agcNom;
  c.AGC_Meas = d.agcMeas;
  c.AGC_RMS = d.agcRms;
  c.C_SNR = d.cSnr;
  c.C_RMS = d.cRms;
  c.C_SATS = d.cSats;
  c.P_SNR = d.pSnr;
  c.P_RMS = d.pRms;
  c.P_SATS = d.pSats;
  c.DataFlags = d.dataFlags;
  return c;
}

// Channel values carry no assigned marks, so every member is copied. A member added here needs its
// counterpart in ToChannel, or it is lost when a run is read and written back.
MapsDb::SpectrumMeasData ToData(const SpectrumMeasChannel& c) {
  MapsDb::SpectrumMeasData d;
  // Must mirror the ToMemoryBytes call in ToChannel. Using StoreKey on this side alone would
  // reorder the bytes, and a channel read and saved again would come back with another identifier.
  d.measId = MapsDb::Guid::FromMemoryBytes(c.MeasID.data);
  d.satSys = c.SatSys;
  d.frqBand = c.FrqBand;
  d.agcNom = c.AGC_Nom;
  d.agcMeas = c.AGC_Meas;
  d.agcRms = c.AGC_RMS;
  d.cSnr = c.C_SNR;
  d.cRms = c.C_RMS;
  d.cSats = c.C_SATS;
  d.pSnr = c.P_SNR;
  d.pRms = c.P_RMS;
  d.pSats = c.P_SATS;
  d.dataFlags = c.DataFlags;
  return d;
}

}  // namespace

void RecordToObject(const MapsDb::MapsDbCoordRecord& r, CoordObject& o) {
  // The cast picks the overload for the common fields; passing r itself would call this function
  // again without end.
  RecordToObject(static_cast<const MapsDb::MapsDbRecord&>(r), o);
  o.R1.Load(r.r[0]);
  o.R2.Load(r.r[1]);
  o.R3.Load(r.r[2]);
  o.HDOP.Load(r.dop[0]);
  o.VDOP.Load(r.dop[1]);
  o.TDOP.Load(r.dop[2]);
  o.GPSSats.Load(r.gpsSats);
  o.GLOSats.Load(r.gloSats);
  o.AntID.Load(r.antId);
  o.AntHeight.Load(r.antHeight);
  LoadEnum(o.AntHeightMode, r.AntHeightMode());
  o.Epochs.Load(r.epochs);
  o.HRMS.Load(r.hrms);
  o.VRMS.Load(r.vrms);
  // The store writes a nil system as NULL: such a row has no system to load.
  if (!r.coordSysId.IsNil()) o.CoordSysID.Load(FromStore(r.coordSysId));
  // A nil owner is loaded as it is, in contrast to the coordinate system above.
  o.GeomObjID.Load(FromStore(r.geomObjId));
  LoadEnum(o.CoordsType, r.CoordsType());
  LoadEnum(o.DataType, r.DataType());
  LoadEnum(o.ErrorType, r.ErrorType());
  o.C.Load(std::vector<double>(r.c.begin(), r.c.end()));
}

void ObjectToRecord(const CoordObject& o, MapsDb::MapsDbCoordRecord& r) {
  ObjectToRecord(static_cast<const Object&>(o), r);
  Put(o.R1, r.r[0]);
  Put(o.R2, r.r[1]);
  Put(o.R3, r.r[2]);
  Put(o.HDOP, r.dop[0]);
  Put(o.VDOP, r.dop[1]);
  Put(o.TDOP, r.dop[2]);
  Put(o.GPSSats, r.gpsSats);
  Put(o.GLOSats, r.gloSats);
  Put(o.AntID, r.antId);
  Put(o.AntHeight, r.antHeight);
  // The enum members sit behind setters of the record, so Put, which needs a reference to the
  // target, cannot be used for them.
  if (o.AntHeightMode.IsAssigned()) r.SetAntHeightMode(o.AntHeightMode.Value);
  Put(o.Epochs, r.epochs);
  Put(o.HRMS, r.hrms);
  Put(o.VRMS, r.vrms);
  PutId(o.CoordSysID, r.coordSysId);
  PutId(o.GeomObjID, r.geomObjId);
  if (o.CoordsType.IsAssigned()) r.SetCoordsType(o.CoordsType.Value);
  if (o.DataType.IsAssigned()) r.SetDataType(o.DataType.Value);
  if (o.ErrorType.IsAssigned()) r.SetErrorType(o.ErrorType.Value);
  // The loop runs over the record's size, not the list's. A list of nine values has its nine terms
  // copied, then at(9) throws std::out_of_range, leaving the record partly merged.
  if (o.C.IsAssigned()) {
    // A set accuracy list is the ten terms; values after the tenth are not stored.
    for (std::size_t i = 0; i < r.c.size(); ++i) r.c[i] = o.C.Value.at(i);
  }
}

// A link is mapped directly, without the base overload: ID and OType describe the member, while
// CTime takes the time of linking.
void RecordToObject(const MapsDb::ObjectSetLink& link, PolyShapeComponentObject& o) {
  o.ID.Load(FromStore(link.objId));
  LoadEnum(o.OType, link.objOType);
  o.ObjNum.Load(link.objNum);
  o.CTime.Load(link.linkTime);
}

void ObjectToRecord(const PolyShapeComponentObject& o, MapsDb::ObjectSetLink& link) {
  PutId(o.ID, link.objId);
  Put(o.OType, link.objOType);
  Put(o.ObjNum, link.objNum);
  Put(o.CTime, link.linkTime);
}

void RecordToObject(const MapsDb::MapsDbShapeRecord& r, ShapeObject& o) {
  RecordToObject(static_cast<const MapsDb::MapsDbRecord&>(r), o);
  o.Layer.Load(FromStore(r.layer));
  o.Length.Load(r.length);
  o.Area.Load(r.area);
  o.Sign.Load(static_cast<wchar_t>(r.sign));
  o.CodeComment.Load(r.codeComment);
  o.CodeName.Load(r.codeName);
  o.CodeID.Load(r.codeId);
  o.CodeCategory.Load(r.codeCategory);
  o.CodeDescription.Load(r.codeDescription);
  // The record's pairs are split into two lists of equal length, where position i in both belongs
  // to the same pair. ObjectToRecord depends on that pairing.
  std::vector<std::wstring> names;
  std::vector<std::wstring> values;
  for (const auto& pair : r.info) {
    names.push_back(pair.name);
    values.push_back(pair.value);
  }
  o.InfoNames.Load(names);
  o.InfoValues.Load(values);
  // Sized up front and filled by index, so the components keep the order of the links. A shape
  // read without its members gets an empty list.
  std::vector<PolyShapeComponentObject> components(r.setLinks.size());
  for (std::size_t i = 0; i < r.setLinks.size(); ++i) RecordToObject(r.setLinks[i], components[i]);
  o.Components.Load(components);
  std::vector<CoordObject> coords(r.coordinates.size());
  for (std::size_t i = 0; i < r.coordinates.size(); ++i) RecordToObject(r.coordinates[i], coords[i]);
  o.Coords.Load(coords);
  // The three flags come as given, not as loaded; the shape write never takes them back.
  o.HasMedia.Set((r.resourceFlags & MapsDb::ResourceFlag::Media) != 0);
  o.HasPictures.Set((r.resourceFlags & MapsDb::ResourceFlag::Pictures) != 0);
  o.HasRaw.Set((r.resourceFlags & MapsDb::ResourceFlag::Raw) != 0);
}

int ObjectToRecord(const ShapeObject& o, MapsDb::MapsDbShapeRecord& r) {
  ObjectToRecord(static_cast<const Object&>(o), r);
  PutId(o.Layer, r.layer);
  Put(o.Length, r.length);
  Put(o.Area, r.area);
  // Only 16 bits are stored. Where wchar_t is wider, a character above 0xFFFF loses its upper
  // part: 0x1F600 would be kept as 0xF600.
  if (o.Sign.IsAssigned()) r.sign = static_cast<std::uint16_t>(o.Sign.Value);
  Put(o.CodeComment, r.codeComment);
  Put(o.CodeName, r.codeName);
  Put(o.CodeID, r.codeId);
  Put(o.CodeCategory, r.codeCategory);
  Put(o.CodeDescription, r.codeDescription);
  // Assigning either list replaces all pairs, so callers should supply both. The number of names
  // sets the count: surplus values are ignored, and at() throws when a value is missing.
  if (o.InfoNames.IsAssigned() || o.InfoValues.IsAssigned()) {
    r.info.clear();
    const auto& names = o.InfoNames.Value;
    const auto& values = o.InfoValues.Value;
    // The store refuses a pair it cannot keep; the others still go in. Names and values pair by
    // position: a value list shorter than the names is the caller's fault, as a short accuracy list is.
    for (std::size_t i = 0; i < names.size(); ++i) r.AddInfo(names[i], values.at(i));
  }
  if (o.Components.IsAssigned()) {
    // Resizing keeps the leading links, and the merge goes by position. With three stored links
    // and two components, the third link is dropped and the first two keep any field the component
    // leaves unassigned. An assigned empty list removes all links.
    r.setLinks.resize(o.Components.Value.size());
    for (std::size_t i = 0; i < r.setLinks.size(); ++i) ObjectToRecord(o.Components.Value[i], r.setLinks[i]);
  }
  if (o.Coords.IsAssigned()) {
    // May append coordinates that have no owner yet, which is why the SetID call that hands the
    // shape's identifier down has to stay after this block.
    r.coordinates.resize(o.Coords.Value.size());
    for (std::size_t i = 0; i < r.coordinates.size(); ++i) {
      // Gives a coordinate without a type, such as one just appended, its default. It runs before
      // the merge, so an OType assigned by the caller has the last word.
      if (r.coordinates[i].Type() == 0) r.coordinates[i].SetType(_DB_Specs_::e_Coordinate);
      ObjectToRecord(o.Coords.Value[i], r.coordinates[i]);
    }
  }
  // The shape's identifier also goes into each coordinate as its owner.
  r.SetID(r.ID());
  // The result is constant and tells nothing about success; bad list lengths surface as exceptions
  // instead.
  return 0;
}

void RecordToObject(const MapsDb::MapsDbSpectrumMeasRecord& r, SpectrumMeas& o) {
  RecordToObject(static_cast<const MapsDb::MapsDbRecord&>(r), o);
  std::vector<SpectrumMeasChannel> channels;
  for (const auto& data : r.data) channels.push_back(ToChannel(data));
  // Handed over with Set, unlike the scalar fields below, which are loaded.
  o.Channels.Set(channels);
  LoadEnum(o.AntConnection, r.antConnection);
  o.AntID.Load(r.antId);
  o.CableName.Load(r.cableName);
  o.CableLength.Load(r.cableLength);
  o.TestID.Load(FromStore(r.testId));
  o.ElevMask.Load(r.elevMask);
  o.SampleCount.Load(r.sampleCount);
  o.AGS.Load(r.ags);
  o.InbandInt.Load((r.flags & MapsDb::SpectrumRunFlag::InbandInt) != 0);
  o.UHF.Load((r.flags & MapsDb::SpectrumRunFlag::Uhf) != 0);
  o.ComBoard.Load((r.flags & MapsDb::SpectrumRunFlag::ComBoard) != 0);
  o.Bluetooth.Load((r.flags & MapsDb::SpectrumRunFlag::Bluetooth) != 0);
  o.WiFi.Load((r.flags & MapsDb::SpectrumRunFlag::WiFi) != 0);
  o.GSM.Load((r.flags & MapsDb::SpectrumRunFlag::Gsm) != 0);
}

void ObjectToRecord(const SpectrumMeas& o, MapsDb::MapsDbSpectrumMeasRecord& r) {
  ObjectToRecord(static_cast<const Object&>(o), r);
  // The channels are rebuilt without an IsAssigned test: an object with an empty list leaves the
  // run without channels. Clearing first keeps the earlier ones from being duplicated.
  r.data.clear();
  for (const auto& channel : o.Channels.Value) r.data.push_back(ToData(channel));
  Put(o.AntConnection, r.antConnection);
  Put(o.AntID, r.antId);
  Put(o.CableName, r.cableName);
  Put(o.CableLength, r.cableLength);
  PutId(o.TestID, r.testId);
  Put(o.ElevMask, r.elevMask);
  Put(o.SampleCount, r.sampleCount);
  Put(o.AGS, r.ags);
  // Each call touches one mask of the shared flags, so their order does not matter and bits
  // without a field here survive.
  SetBit(r.flags, MapsDb::SpectrumRunFlag::InbandInt, o.InbandInt);
  SetBit(r.flags, MapsDb::SpectrumRunFlag::Uhf, o.UHF);
  SetBit(r.flags, MapsDb::SpectrumRunFlag::ComBoard, o.ComBoard);
  SetBit(r.flags, MapsDb::SpectrumRunFlag::Bluetooth, o.Bluetooth);
  SetBit(r.flags, MapsDb::SpectrumRunFlag::WiFi, o.WiFi);
  SetBit(r.flags, MapsDb::SpectrumRunFlag::Gsm, o.GSM);
}

void RecordToObject(const MapsDb::MapsDbSpectrumTestRecord& r, SpectrumTestObject& o) {
  RecordToObject(static_cast<const MapsDb::MapsDbRecord&>(r), o);
  std::vector<SpectrumMeas> measurements(r.runs.size());
  for (std::size_t i = 0; i < r.runs.size(); ++i) RecordToObject(r.runs[i], measurements[i]);
  o.Measurements.Set(measurements);
  o.RCVName.Load(r.rcvName);
  o.RCVID.Load(r.rcvId);
}

void ObjectToRecord(const SpectrumTestObject& o, MapsDb::MapsDbSpectrumTestRecord& r) {
  ObjectToRecord(static_cast<const Object&>(o), r);
  // The run count follows the object whether or not Measurements was assigned. Runs that remain
  // are merged by position, so their unassigned scalar fields keep the record's values, while
  // their channels are replaced.
  r.runs.resize(o.Measurements.Value.size());
  for (std::size_t i = 0; i < r.runs.size(); ++i) ObjectToRecord(o.Measurements.Value[i], r.runs[i]);
  Put(o.RCVName, r.rcvName);
  Put(o.RCVID, r.rcvId);
}

}  // namespace SqlStore
}  // namespace _MapAnticorruptionLayer_
