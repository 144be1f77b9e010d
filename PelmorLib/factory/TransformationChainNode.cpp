/*
 * Gives a search tree node value semantics although it holds a raw pointer to its parent. Copying
 * or assigning a node duplicates its whole subtree, and adoptChildren then points the direct
 * children at their new owner. The node's own parent pointer is taken over unchanged, so a copy
 * refers to that parent without being in its list.
 */
#include "factory/TransformationChainNode.h"

#include "factory/ScriptText.h"

namespace SpacialReferencing::Scripts {

TransformationChainNode::TransformationChainNode(
    const CrsAdapters::CoordinateSystemRecord& fromSystem_,
    const CrsAdapters::CoordinateSystemRecord& fromVerticalSystem_,
    const CrsAdapters::CoordinateSystemRecord& toSystem_,
    const CrsAdapters::CoordinateSystemRecord& toVerticalSystem_, const std::string& geoidFallbackScript_,
    const std::string& script_, const std::string& name_)
    : fromSystem(fromSystem_),
      fromVerticalSystem(fromVerticalSystem_),
      toSystem(toSystem_),
      toVerticalSystem(toVerticalSystem_),
      geoidFallbackScript(geoidFallbackScript_),
      script(script_),
      name(name_) {}

TransformationChainNode::TransformationChainNode(const TransformationChainNode& other)
    : fromSystem(other.fromSystem),
      fromVerticalSystem(other.fromVerticalSystem),
      toSystem(other.toSystem),
      toVerticalSystem(other.toVerticalSystem),
      geoidSystem(other.geoidSystem),
      geoidFallbackScript(other.geoidFallbackScript),
      script(other.script),
      name(other.name),
      children(other.children),
      parent(other.parent),
      forward(other.forward) {
  adoptChildren();
}

TransformationChainNode& TransformationChainNode::operator=(const TransformationChainNode& other) {
  if (this == &other) return *this;
  // Copied before a field changes, so a copy that throws leaves this node as it was.
  TransformationChainNode copy(other);
  fromSystem = std::move(copy.fromSystem);
  fromVerticalSystem = std::move(copy.fromVerticalSystem);
  toSystem = std::move(copy.toSystem);
  toVerticalSystem = std::move(copy.toVerticalSystem);
  geoidSystem = std::move(copy.geoidSystem);
  geoidFallbackScript = std::move(copy.geoidFallbackScript);
  script = std::move(copy.script);
  name = std::move(copy.name);
  children = std::move(copy.children);
  parent = other.parent;
  forward = other.forward;
  // The moved list keeps its elements, whose parent is still the local copy that dies on return.
  adoptChildren();
  return *this;
}

// One level is enough: deeper nodes were adopted when their own parents were copied.
void TransformationChainNode::adoptChildren() {
  for (auto& child : children) child.parent = this;
}

// Starting pair, script and direction are ignored, so nodes of two different trees can be
// compared.
bool TransformationChainNode::endsLike(const TransformationChainNode& other) const {
  return sameSystem(toSystem, other.toSystem) && sameSystem(toVerticalSystem, other.toVerticalSystem);
}

}  // namespace SpacialReferencing::Scripts
