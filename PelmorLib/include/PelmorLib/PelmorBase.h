#pragma once

#include <atomic>
#include <cstdint>

#include "PelmorLib/Export.h"

namespace SpacialReferencing {

// A coordinate transformation: maps one point from its source reference system to its target
// system (forward) and back (inverse).
//
// The three coordinates are read by the kind of system at each end: geographic (latitude,
// longitude east positive, ellipsoidal height), earth-centred (X, Y, Z) or projected (northing,
// easting, height). Angles are radians, lengths metres. A missing height is the quiet NaN.
//
// A call returns false when it could not transform the point. The outputs then hold either a
// copy of the inputs (the point was refused before any computation) or NaN in all three (a
// computation or a member of a chain failed); each class says which.
//
// Lifetime: a new object (also from clone and create) has reference count 0. A holder outside the
// library calls AddRef once and Release once; Release deletes the object when the count falls
// below 1, so Release on a fresh object deletes it too. Inside the library composites own their
// members outright and delete them.
//
// forward and inverse never change the object, so one object may be used from several threads.
class PELMORLIB_API PelmorBase {
 public:
  virtual bool forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const = 0;
  virtual bool inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const = 0;
  // Deep copy with reference count 0; the caller owns it.
  virtual PelmorBase* clone() const = 0;
  // A new object of the same class with its default parameters, reference count 0.
  virtual PelmorBase* create() const = 0;
  virtual ~PelmorBase();

  void AddRef();
  void Release();

  // The folder in which grid and geoid files are looked up, process-wide. Both setters keep a
  // UTF-8 and a wide copy of the same folder; the getters' pointers stay valid until the next
  // set. Files are resolved when a transformation is constructed, so changing the folder affects
  // only later objects. Not locked: set it before transformations that read files are created.
  static void SetDataPath(const wchar_t* folder);
  static void SetDataPathUtf8(const char* folder);
  static const wchar_t* GetDataPath();
  static const char* GetDataPathUtf8();

 protected:
  PelmorBase();
  // A copy starts unreferenced whatever the count of the original.
  PelmorBase(const PelmorBase& other);
  // Assignment leaves the target's count alone.
  PelmorBase& operator=(const PelmorBase& other);

 private:
  std::atomic<std::int32_t> refCount_;
};

}  // namespace SpacialReferencing
