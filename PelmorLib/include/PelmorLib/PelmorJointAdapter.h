#pragma once

#include <list>

#include "PelmorLib/PelmorHolder.h"

namespace SpacialReferencing {

// A chain: forward runs every link from the first to the last, inverse from the last to the
// first, each in its link's direction. The first failing link ends the call with NaN in all three
// outputs. An empty chain returns its input and succeeds.
class PELMORLIB_API PelmorJointAdapter : public PelmorBase {
 public:
  PelmorJointAdapter();
  PelmorJointAdapter(const PelmorJointAdapter& other) = default;
  ~PelmorJointAdapter() override;

  // Appends a clone of transformation with the direction flag and deletes transformation: the
  // adapter takes over the object handed in, the caller must not use it afterwards.
  void append(PelmorBase* transformation, bool forwardFlag);

  bool forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  bool inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override;
  PelmorJointAdapter* clone() const override;
  PelmorJointAdapter* create() const override;

 private:
  friend struct ChainInspection;  // the library's tests read the links
  std::list<PelmorHolder> links_;
};

}  // namespace SpacialReferencing
