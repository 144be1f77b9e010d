#pragma once

#include <list>
#include <string>

#include "crsdb/CrsRecords.h"

namespace SpacialReferencing::Scripts {

// One step of a search tree: from the pair (fromSystem, fromVerticalSystem) where its parent ends
// to the pair (toSystem, toVerticalSystem), with the script fragment that performs it. A root has
// only its toSystem/toVerticalSystem (the request's pair) and no script.
struct TransformationChainNode {
  TransformationChainNode() = default;
  TransformationChainNode(const CrsAdapters::CoordinateSystemRecord& fromSystem,
                          const CrsAdapters::CoordinateSystemRecord& fromVerticalSystem,
                          const CrsAdapters::CoordinateSystemRecord& toSystem,
                          const CrsAdapters::CoordinateSystemRecord& toVerticalSystem,
                          const std::string& geoidFallbackScript, const std::string& script,
                          const std::string& name);
  // Copies the whole subtree; the copied children point to the new copy.
  TransformationChainNode(const TransformationChainNode& other);
  TransformationChainNode& operator=(const TransformationChainNode& other);
  ~TransformationChainNode() = default;

  // Same end pair: both toSystem and both toVerticalSystem keys equal.
  bool endsLike(const TransformationChainNode& other) const;

  CrsAdapters::CoordinateSystemRecord fromSystem;
  CrsAdapters::CoordinateSystemRecord fromVerticalSystem;
  CrsAdapters::CoordinateSystemRecord toSystem;
  CrsAdapters::CoordinateSystemRecord toVerticalSystem;
  CrsAdapters::CoordinateSystemRecord geoidSystem;
  std::string geoidFallbackScript;
  std::string script;
  std::string name;
  std::list<TransformationChainNode> children;
  TransformationChainNode* parent = nullptr;
  bool forward = true;

 private:
  void adoptChildren();
};

}  // namespace SpacialReferencing::Scripts
