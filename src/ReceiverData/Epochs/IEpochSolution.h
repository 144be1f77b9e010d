#pragma once
// The one reading of an epoch that the program's consumers share: the position solution with its
// solution type on the 1-4 scale, RMS and accuracy values, a calendar time, velocity, tilt, DOP,
// per-system satellite counts and the satellites. It is summarised from the epoch record when the
// record is built, so every reader sees the same decisions (the folder's README says how each
// value maps onto the record). Reference counted together with its record.

#include <cstdint>
#include <vector>

#include "ReceiverData/Epochs/IEpochRecord.h"
#include "ReceiverData/Epochs/RtkSatelliteInfo.h"

namespace WQRM {

// Solution types on the scale the consumers use; a larger value is a better solution.
enum SOLUTION_TYPE : int {
  SOLUTION_NONE = 0,
  SOLUTION_STANDALONE = 1,
  SOLUTION_DGPS = 2,
  SOLUTION_RTK_FLOAT = 3,
  SOLUTION_RTK_FIXED = 4,
  SOLUTION_ENTERED = 5,
};

// Data kinds of IEpochSolution::HasData besides the validity flags of the record.
constexpr int kDataPosition = 1;

constexpr int kAccuracyValues = 10;

struct PositionSolution {
  int solutionType = SOLUTION_NONE;
  double position[3];  // latitude, longitude (degrees), height (metres, ellipsoidal)
  double hrms;         // metres
  double vrms;         // metres
  float accuracy[kAccuracyValues];
  // How far the board's ambiguity search has come, in percent ("PS"); 0 from NMEA.
  int progress = 0;

  PositionSolution() { Clear(); }
  void Clear();

  int GetSolutionType() const { return solutionType; }
  const double* GetPosition() const { return position; }
  double GetHrms() const { return hrms; }
  double GetVrms() const { return vrms; }
  int GetProgress() const { return progress; }
  const float* GetAccuracy() const { return accuracy; }
};

class ISatelliteCollection {
 public:
  virtual int AddRef() = 0;
  virtual int Release() = 0;
  virtual int GetCount() const = 0;
  // No reference taken; null out of range.
  virtual const GnssSatellite* GetItem(int index) const = 0;

 protected:
  virtual ~ISatelliteCollection() = default;
};

class IEpochSolution {
 public:
  virtual int AddRef() = 0;
  virtual int Release() = 0;
  // kind 1: the epoch carries a position solution; any other kind: the record's validity flags.
  virtual bool HasData(int kind) const = 0;
  virtual bool HasPosition() const = 0;
  // The epoch's calendar time; all zero when the epoch had none.
  virtual const SYSTEMTIME* GetTime() const = 0;
  virtual const PositionSolution& GetPositionSolution() const = 0;
  // Three components in m/s (north, east, up or earth-centred X, Y, Z); NaN when none came.
  virtual const double* GetVelocity() const = 0;
  // Pitch and roll in degrees; NaN when the epoch had no attitude.
  virtual const double* GetTilt() const = 0;
  virtual DopRecord& GetDop() = 0;
  virtual int GetGpsSatelliteCount() const = 0;
  virtual int GetGlonassSatelliteCount() const = 0;
  virtual ISatelliteCollection& GetSatellites() = 0;
  // Empties out and appends the usable satellites of the wanted systems, sorted by key; the
  // entries stay owned by the epoch.
  virtual void CollectRtkSatellites(bool includeGps, bool includeGlonass,
                                    std::vector<RtkSatelliteInfo>& out) const = 0;
  virtual const std::vector<DataLinkRecord>& GetDataLinks() const = 0;
  virtual IEpochRecord& GetRecord() = 0;

 protected:
  virtual ~IEpochSolution() = default;
};

inline void intrusive_ptr_add_ref(IEpochSolution* s) { s->AddRef(); }
inline void intrusive_ptr_release(IEpochSolution* s) { s->Release(); }
inline void intrusive_ptr_add_ref(ISatelliteCollection* s) { s->AddRef(); }
inline void intrusive_ptr_release(ISatelliteCollection* s) { s->Release(); }

}  // namespace WQRM
