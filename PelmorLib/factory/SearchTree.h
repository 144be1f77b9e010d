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

// Bounds of one search. A catalogue is outside input: without bounds a large or cyclic one could
// keep the list tool (and the program that waits for it) busy for ever.
struct SearchLimits {
  int maxDepth = 12;              // steps from a root
  std::size_t maxNodes = 4096;    // nodes per tree
  std::size_t maxEntries = 1000;  // entries per list
};

// Appends a child to parent and returns it. Roots are plain values made by the caller; with a
// null parent nothing is made. A child is refused (null) when a sibling or an ancestor above the
// parent already ends in the same pair.
TransformationChainNode* addChildNode(TransformationChainNode* parent, bool forward,
                                      const CrsAdapters::CoordinateSystemRecord& fromSystem,
                                      const CrsAdapters::CoordinateSystemRecord& fromVerticalSystem,
                                      const CrsAdapters::CoordinateSystemRecord& toSystem,
                                      const CrsAdapters::CoordinateSystemRecord& toVerticalSystem,
                                      const CrsAdapters::CoordinateSystemRecord& geoidSystem,
                                      const std::string& geoidFallbackScript, const std::string& script,
                                      const std::string& name);

// Grows the tree below node depth first: geoid, projection, geodetic and stored-transformation
// steps towards more basic systems, within the limits. Exceptions (out of memory) propagate.
class TreeExpander {
 public:
  TreeExpander(PelmorFactoryExtension& holder, ScriptWriter& writer, const std::string& languageId,
               const std::string& geoidId, const SearchLimits& limits);
  void expand(TransformationChainNode& node);
  std::size_t nodeCount() const { return nodes_; }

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
  SearchLimits limits_;
  std::size_t nodes_ = 1;
};

// The node and then, child by child, the nodes below it.
void collectNodes(TransformationChainNode& node, std::vector<TransformationChainNode*>& list);
// Removes the subtree below every node that ends like one of `others`.
void pruneAtMeetingPoints(TransformationChainNode& node, const std::vector<TransformationChainNode*>& others);

}  // namespace SpacialReferencing::Scripts
