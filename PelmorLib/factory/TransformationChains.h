#pragma once

#include <string>
#include <vector>

#include "crsdb/CrsRecords.h"
#include "factory/TransformationChainNode.h"

namespace SpacialReferencing {
class PelmorFactoryExtension;
}

namespace SpacialReferencing::Scripts {

class ScriptWriter;

// A chain of steps in the order they are applied; the nodes belong to their trees.
using Chain = std::vector<const TransformationChainNode*>;

// Joins a node of the source tree and a node of the target tree into TRANSFORM entries.
class ChainWriter {
 public:
  ChainWriter(PelmorFactoryExtension& holder, ScriptWriter& writer) : holder_(holder), writer_(writer) {}

  // The stored transformations between the two nodes' end pairs (or the identity when they end
  // alike), as connection nodes.
  std::vector<TransformationChainNode> findConnections(const TransformationChainNode& source,
                                                       const TransformationChainNode& target,
                                                       const std::string& language);
  // Appends one entry per connection; the first entry of a request is the selected one.
  void appendEntriesForPair(const TransformationChainNode& source, const TransformationChainNode& target,
                            std::vector<std::string>& entries, bool& selected, const std::string& language);

 private:
  PelmorFactoryExtension& holder_;
  ScriptWriter& writer_;
};

// The scripted steps from the node up to its root, in the order they are applied.
Chain pathOf(const TransformationChainNode& node);
// The non-empty names joined by " / ".
std::string chainName(const Chain& chain);
// The scripts of the chain; a geoid step gets its first joint adapter from the part of the chain
// that leads to the geoid's system, or its fallback.
std::string writeChainBody(const Chain& chain);

}  // namespace SpacialReferencing::Scripts
