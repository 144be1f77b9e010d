#pragma once
// One antenna of the antenna database with every calibration it has, found by a name: an exact Id
// or alias first, a tolerant alias match only when nothing is exact.

#include <map>
#include <string>

#include "AntennaData/AntennaRow.h"
#include "AntennaData/CalibrationEntry.h"

namespace AntennaDb {

// Frequency name ("L1", "L2", "L5") -> its calibration.
using FrequencyCalibrations = std::map<std::wstring, CalibrationEntry>;

struct PhaseCenterOffset {
  double Dn = 0.0;
  double De = 0.0;
  double Du = 0.0;
};

class CalibratedAntenna {
 public:
  // How LoadByBestName chose the antenna.
  enum class MatchKind { None, ExactId, ExactAlias, SimilarAlias };
  // A tolerant match below this score is not taken: a name near two antennas must not pick the
  // wrong one's offsets.
  static constexpr double kSimilarityThreshold = 0.8;

  CalibratedAntenna() : Antenna(nullptr) {}

  // Exact Id, then exact alias, then the best-scoring alias at or above the threshold (the first
  // one read wins a tie); without any the name is tried as an Id. MatchScore is 1 for an exact
  // match, the similarity for a tolerant one and 0 when nothing matched.
  void LoadByBestName(Database* database, const std::wstring& name);
  // The antenna row by Id and one entry per (calibration type, frequency) of the file.
  void LoadById(Database* database, const std::wstring& id);

  bool HasAbsoluteCalibration() const;
  // False, out untouched, when the kind or the frequency is missing.
  bool GetAbsoluteOffset(const std::wstring& frequency, PhaseCenterOffset& out) const;
  // L1, L2 and L5; false (all untouched) without an absolute calibration, a missing band leaves
  // its record untouched.
  bool GetAbsoluteOffsets(PhaseCenterOffset& l1, PhaseCenterOffset& l2, PhaseCenterOffset& l5) const;

  AntennaRow Antenna;
  double MatchScore = 0.0;
  MatchKind Match = MatchKind::None;
  // Calibration type name ("Absolute Calibration", "Relative Calibration") -> its frequencies.
  std::map<std::wstring, FrequencyCalibrations> Calibrations;
};

}  // namespace AntennaDb
