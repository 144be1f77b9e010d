#pragma once

#include <memory>

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// One link of a chain: a transformation it owns and the direction in which the chain runs it.
// forward runs the held object's forward when the flag is true and its inverse when false;
// inverse the other way round. Anything the held object throws becomes a failed call with NaN in
// all three outputs, so no exception leaves a chain. Without a held object every call fails with
// NaN outputs.
class PELMORLIB_API PelmorHolder : public PelmorBase {
 public:
  // Takes ownership of transformation (may be null).
  PelmorHolder(PelmorBase* transformation, bool forwardFlag);
  // Copying clones the held transformation.
  PelmorHolder(const PelmorHolder& other);
  PelmorHolder& operator=(const PelmorHolder& other);
  ~PelmorHolder() override;

  bool forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  bool inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  PelmorHolder* clone() const override;
  PelmorHolder* create() const override;

 private:
  friend struct ChainInspection;  // the library's tests read the link
  bool run(bool ownDirection, double x1, double x2, double x3, double& y1, double& y2, double& y3) const;

  std::unique_ptr<PelmorBase> held_;
  bool forwardFlag_;
};

}  // namespace SpacialReferencing
