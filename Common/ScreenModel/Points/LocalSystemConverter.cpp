/*
 * Routes each conversion either through a coordinate system read from the current map or through
 * the inner converter of the database systems. The served key pair decides which map system gets
 * loaded, and once one is loaded the plane and WGS-84 conversions follow its type. ToPlane and
 * FromPlane form a pair on one converter: the first may adopt the record's key, the second puts
 * that key back. An adapter at the end offers the same behaviour through CS::ICWSConverter.
 */
#include "ScreenModel/Points/LocalSystemConverter.h"

#include "Coordinates/ConvertAndFormat.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "ScreenModel/Ids/ObjectIds.h"

namespace TransformationHelper {

namespace {

bool IsEmptyKey(const std::wstring& key) { return key.empty() || key == CS::EmptyKey; }
// A brace anywhere in the joined key marks a map system, because such systems are written as a
// braced id.
bool NamesMapSystem(const CS::KeyPair& keys) { return CS::JoinCompoundKey(keys).find(L'{') != std::wstring::npos; }

// Produces the braced form that NamesMapSystem recognises, so a record labelled here is treated as
// one of a map system when it comes back.
CS::KeyPair KeyOfSystem(const CoordinateSystem& system) {
  return CS::SplitCompoundKey(SCREEN_MODEL::Ids::BracedText(SCREEN_MODEL::Ids::ToStorageOrder(system.GetId())));
}

// WGS-84 needs no transformation of its own: a map whose WGS-84 record builds none (maps made by
// the tools store it without one) still converts through it.
bool ReadSystem(const GUID& id, CoordinateSystem& system) {
  bool built = false;
  if (!_MapAnticorruptionLayer_::FillCoordSysDescription(id, system, built)) return false;
  return built || CS::IsWgs84System(system);
}

// The record is written only after the conversion succeeds, so a failure leaves its coordinates
// intact. The keys are not touched; callers relabel the record themselves.
bool Convert(CoordPoint& record, const CoordinateSystem& from, const CoordinateSystem& to) {
  double first = 0, second = 0, third = 0;
  if (!ConvertCoordinatesInSystems(record.GetX(), record.GetY(), record.GetZ(), from, to, first, second, third))
    return false;
  record.SetX(first).SetY(second).SetZ(third);
  return true;
}

// Owns a LocalSystemConverter and only forwards to it. The "origin" calls of the interface map to
// the converter's status calls.
class CWSConverterAdapter : public CS::ICWSConverter {
 public:
  explicit CWSConverterAdapter(const std::wstring& keyText) : converter_(keyText) {}
  bool AssignTargetSystem(CoordPoint& point) override { return converter_.ToOwnSystem(point); }
  bool ToLocalPlane(CoordPoint& point) override { return converter_.ToPlane(point); }
  bool ToGeodetic(CoordPoint& point) override { return converter_.FromPlane(point); }
  bool AssignWgs84(CoordPoint& point) override { return converter_.ToWgs84(point); }
  void ResetOrigin() override { converter_.ClearStatus(); }
  bool IsOriginSet() override { return converter_.GetStatus(); }

 private:
  LocalSystemConverter converter_;
};

}  // namespace

LocalSystemConverter::LocalSystemConverter() { initialised_ = Initialise(); }

LocalSystemConverter::LocalSystemConverter(const CoordPoint& record) : LocalSystemConverter() {
  SetSystemFromPoint(record);
}

LocalSystemConverter::LocalSystemConverter(const std::wstring& keyText) : LocalSystemConverter() {
  // With no key given, the converter stays without a served key, and the first record passed to
  // ToPlane or ToWgs84 supplies it.
  if (keyText.empty()) return;
  CoordPoint record;
  record.Keys = CS::SplitCompoundKey(keyText);
  SetSystemFromPoint(record);
}

bool LocalSystemConverter::Initialise() {
  inner_.reset(CS::CConvertAndFormat::Create(L""));
  // Allocated before the read, and kept if the read fails, so later code can dereference it
  // without a null test.
  wgs84_ = std::make_unique<CoordinateSystem>();
  return ReadSystem(SCREEN_MODEL::Ids::kWgs84Geodetic, *wgs84_);
}

bool LocalSystemConverter::SystemKeyIsEmpty() const {
  return IsEmptyKey(systemKey_.first) && IsEmptyKey(systemKey_.second);
}

void LocalSystemConverter::SetSystemFromPoint(const CoordPoint& record) {
  if (record.Keys == systemKey_) return;
  // Stored before the checks below, since FromPlane hands this key back for database systems too,
  // where no map system is loaded.
  systemKey_ = record.Keys;
  if (!NamesMapSystem(record.Keys)) return;
  const GUID id = SCREEN_MODEL::Ids::GuidOfText(record.Keys.first);
  // Compares ids as well as keys: after ClearStatus the key differs from the record's, yet the
  // system already loaded can be used again without another read.
  if (local_ && local_->GetId() == id) return;
  local_ = std::make_unique<CoordinateSystem>();
  ++localReads_;
  // A system the map lacks stays installed with its defaults; conversions through it fail
  // rather than take its type 0 for WGS-84.
  localKnown_ = ReadSystem(id, *local_);
}

// Success relabels the record with the map's WGS-84 id. WgsToLocal does not relabel; FromPlane
// sets the key after it.
bool LocalSystemConverter::LocalToWgs84(CoordPoint& record) {
  if (!local_ || !localKnown_ || !Convert(record, *local_, *wgs84_)) return false;
  record.Keys = KeyOfSystem(*wgs84_);
  return true;
}

bool LocalSystemConverter::WgsToLocal(CoordPoint& record) {
  return local_ && localKnown_ && Convert(record, *wgs84_, *local_);
}

bool LocalSystemConverter::ToOwnSystem(CoordPoint& record) {
  // Both systems are map systems here, so the record is converted directly from its own system,
  // read from the map on each call, to the loaded one.
  if (local_ && NamesMapSystem(record.Keys)) {
    CoordinateSystem own;
    if (!localKnown_ ||
        !_MapAnticorruptionLayer_::ReadCoordSysDescription(SCREEN_MODEL::Ids::GuidOfText(record.Keys.first), own) ||
        !Convert(record, own, *local_))
      return false;
    record.Keys = KeyOfSystem(*local_);
    return true;
  }
  // The database systems' converter takes any record in; what it answers is not a refusal.
  inner_->AssignTargetSystem(record);
  return true;
}

bool LocalSystemConverter::ToPlane(CoordPoint& record) {
  if (SystemKeyIsEmpty()) SetSystemFromPoint(record);
  if (!local_) return inner_->ToLocalPlane(record);
  switch (local_->GetType()) {
    case CS::kEcefSystemType:
    case CS::kGeodeticSystemType:
      if (!LocalToWgs84(record)) return false;
      // LocalToWgs84 left the braced id of the map's WGS-84 record as key; the inner converter
      // works with database keys, so the record gets that form of WGS-84 first.
      CS::MakeHorizontalOnlyKey(record.Keys, CS::Wgs84SystemKey);
      return inner_->ToLocalPlane(record);
    case CS::kGridSystemType:
    case CS::kLocalSystemType:
      return true;
    default:
      return false;
  }
}

bool LocalSystemConverter::FromPlane(CoordPoint& record) {
  if (local_) {
    switch (local_->GetType()) {
      case CS::kEcefSystemType:
      case CS::kGeodeticSystemType:
        // Reverses ToPlane's order: plane to WGS-84 geodetic by the inner converter, then WGS-84
        // to the map system. The || stops at the first failure.
        if (!inner_->ToGeodetic(record) || !WgsToLocal(record)) return false;
        break;
      case CS::kGridSystemType:
      case CS::kLocalSystemType:
        break;
      default:
        return false;
    }
  } else if (!inner_->ToGeodetic(record)) {
    return false;
  }
  // On the way through, the record may have been given a WGS-84 key, so the served key is put
  // back. With no served key the record keeps the one it has.
  if (!SystemKeyIsEmpty()) record.Keys = systemKey_;
  return true;
}

bool LocalSystemConverter::ToWgs84(CoordPoint& record) {
  if (SystemKeyIsEmpty()) SetSystemFromPoint(record);
  return local_ ? LocalToWgs84(record) : inner_->AssignWgs84(record);
}

void LocalSystemConverter::ClearStatus() {
  inner_->ResetOrigin();
  // Both halves must be empty for SystemKeyIsEmpty to hold, which is what lets the next ToPlane or
  // ToWgs84 adopt its record's key.
  systemKey_ = {CS::EmptyKey, CS::EmptyKey};
}

// Reflects the inner converter only. ToPlane on a grid or local map system returns without calling
// it, so such a call does not change this status.
bool LocalSystemConverter::GetStatus() { return inner_->IsOriginSet(); }

CS::ICWSConverter* CreateICWSConverter(const std::wstring& keyText) { return new CWSConverterAdapter(keyText); }

}  // namespace TransformationHelper
