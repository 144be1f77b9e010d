#pragma once
// What the tests read of a chain's structure: the links of the adapters and, of each link, the
// transformation it holds and its direction. The classes name this struct their friend; nothing
// outside the library's tests defines it.

#include <list>

#include "PelmorLib/PelmorGeoidAdapter.h"
#include "PelmorLib/PelmorHolder.h"
#include "PelmorLib/PelmorJointAdapter.h"

namespace SpacialReferencing {

struct ChainInspection {
  static const std::list<PelmorHolder>& links(const PelmorJointAdapter& chain) { return chain.links_; }
  static const std::list<PelmorHolder>& links(const PelmorGeoidAdapter& chain) { return chain.links_; }
  static const PelmorBase* held(const PelmorHolder& link) { return link.held_.get(); }
  static bool isForward(const PelmorHolder& link) { return link.forwardFlag_; }
};

}  // namespace SpacialReferencing
