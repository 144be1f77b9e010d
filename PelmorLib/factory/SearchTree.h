#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "factory/TransformationChainNode.h"

namespace SpacialReferencing {
class PelmorFactoryExtension;
}

namespace SpacialReferencing::Scripts {

class ScriptWriter;

// Appends a child to parent and returns it; with a null parent it returns a new root, which the
// caller owns (null when it cannot be made). A child is refused (null) when a sibling or an
// ancestor above the parent already ends in the same pair.
TransformationChainNode* addChildNode(TransformationChainNode* parent, bool forward,
                                      const CrsAdapters::CoordinateSystemRecord& fromSystem,
                                      const CrsAdapters::CoordinateSystemRecord& fromVerticalSystem,
                                      const CrsAdapters::CoordinateSystemRecord& toSystem,
                                      const CrsAdapters::CoordinateSystemRecord& toVerticalSystem,
                                      const CrsAdapters::CoordinateSystemRecord& geoidSystem,
                                      const std::string& geoidFallbackScript, const std::string& script,
                                      const std::string& name);

// Grows the tree below node depth first: geoid, projection, geodetic and stored-transformation
// steps towards more basic systems, until no step leads to an end pair not yet on the path (a
// finite catalogue gives a finite tree). Exceptions (out of memory) propagate: a tree that lost a
// branch must not pass for the whole search.
class TreeExpander {
 public:
  TreeExpander(PelmorFactoryExtension& holder, ScriptWriter& writer, const std::string& languageId,
               const std::string& geoidId);
  void expand(TransformationChainNode& node);

 private:
  void addAndExpand(TransformationChainNode& node, const CrsAdapters::CoordinateSystemRecord& toSystem,
                    const CrsAdapters::CoordinateSystemRecord& toVerticalSystem,
                    const CrsAdapters::CoordinateSystemRecord& geoidSystem, const std::string& fallback,
                    const std::string& script, const std::string& name);
  void databaseSteps(TransformationChainNode& node);

  PelmorFactoryExtension& holder_;
  ScriptWriter& writer_;
  const std::string& languageId_;
  const std::string& geoidId_;
};

// The node and then, child by child, the nodes below it.
void collectNodes(TransformationChainNode& node, std::vector<TransformationChainNode*>& list);
// Removes the subtree below every node that ends like one of `others`.
void pruneAtMeetingPoints(TransformationChainNode& node, const std::vector<TransformationChainNode*>& others);

}  // namespace SpacialReferencing::Scripts
