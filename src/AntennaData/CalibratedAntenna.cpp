/*
 * Finds an antenna from a name that may be inexact, then gathers its calibrations by type name and
 * frequency name. The name search settles on one id and hands it to the load by id, which replaces
 * the antenna and its calibrations; the offset getters then read only what that load left in
 * memory.
 */
#include "AntennaData/CalibratedAntenna.h"

#include "AntennaData/AliasRow.h"
#include "AntennaData/CalibrationTypeRow.h"
#include "AntennaData/FrequencyRow.h"
#include "AntennaData/NameSimilarity.h"

namespace AntennaDb {
namespace {

const wchar_t* const kAbsolute = L"Absolute Calibration";

}  // namespace

void CalibratedAntenna::LoadByBestName(Database* database, const std::wstring& name) {
  std::wstring id = name;
  double score = 0.0;
  MatchKind match = MatchKind::None;
  if (database && !name.empty()) {
    if (AntennaRow(database, name).NewObject == 0) {
      match = MatchKind::ExactId;
    } else if (AliasRow alias(database, name); alias.NewObject == 0) {
      match = MatchKind::ExactAlias;
      id = alias.Id;
    }
    if (match != MatchKind::None) {
      score = 1.0;
    } else {
      // The strict comparison below keeps the first of equally similar aliases, and an alias
      // scoring 0 is never taken.
      double best = 0.0;
      std::wstring bestId;
      Query query(*database);
      if (query.get_result(AliasRow::SelectAllStatement) != nullptr) {
        while (query.NextRow()) {
          AliasRow row(database, query, 0);
          const double similarity = NameSimilarity(name, row.Alias);
          if (similarity > best) {
            best = similarity;
            bestId = row.Id;
          }
        }
      }
      query.ReleaseResult();
      if (best >= kSimilarityThreshold) {
        match = MatchKind::SimilarAlias;
        score = best;
        id = bestId;
      }
    }
  }
  // Without a match, id is still the given name, so the load runs anyway and replaces the previous
  // antenna's data.
  LoadById(database, id);
  MatchScore = score;
  Match = match;
}

void CalibratedAntenna::LoadById(Database* database, const std::wstring& id) {
  Antenna = AntennaRow(database, id);
  Calibrations.clear();
  if (!database) return;
  // Two queries, because the frequencies are read through anew while the types result is still
  // being walked: 2 types and 3 frequencies give 6 entries.
  Query types(*database);
  Query frequencies(*database);
  if (!types.Connected() || !frequencies.Connected()) return;
  if (types.get_result(CalibrationTypeRow::SelectAllStatement) != nullptr) {
    while (types.NextRow()) {
      const CalibrationTypeRow type(database, types, 0);
      FrequencyCalibrations bands;
      if (frequencies.get_result(FrequencyRow::SelectAllStatement) != nullptr) {
        while (frequencies.NextRow()) {
          const FrequencyRow frequency(database, frequencies, 0);
          bands.emplace(frequency.Name, CalibrationEntry(database, id, type.Id, frequency.Id));
        }
      }
      frequencies.ReleaseResult();
      Calibrations.emplace(type.Name, std::move(bands));
    }
  }
  types.ReleaseResult();
}

bool CalibratedAntenna::HasAbsoluteCalibration() const { return Calibrations.count(kAbsolute) != 0; }

// On false, out keeps what the caller put there.
bool CalibratedAntenna::GetAbsoluteOffset(const std::wstring& frequency, PhaseCenterOffset& out) const {
  const auto kind = Calibrations.find(kAbsolute);
  if (kind == Calibrations.end()) return false;
  const auto band = kind->second.find(frequency);
  if (band == kind->second.end()) return false;
  out.Dn = band->second.Offsets.Dn;
  out.De = band->second.Offsets.De;
  out.Du = band->second.Offsets.Du;
  return true;
}

bool CalibratedAntenna::GetAbsoluteOffsets(PhaseCenterOffset& l1, PhaseCenterOffset& l2,
                                           PhaseCenterOffset& l5) const {
  // True says only that the absolute type is present; a band it lacks leaves that argument
  // unchanged.
  if (!HasAbsoluteCalibration()) return false;
  GetAbsoluteOffset(L"L1", l1);
  GetAbsoluteOffset(L"L2", l2);
  GetAbsoluteOffset(L"L5", l5);
  return true;
}

}  // namespace AntennaDb
