/*
 * Grows a tree of conversion steps from one pair of horizontal and vertical system down to more
 * basic ones, so that two such trees can be joined where their ends match. TreeExpander::expand
 * looks at the pair a node ends in, has a script written for each step that applies and passes it
 * to addAndExpand, which attaches the child and expands it at once. A refused child ends its
 * branch, which keeps the recursion finite. Children inherit the root's forward flag, and it
 * decides the direction each fragment is written in. collectNodes and pruneAtMeetingPoints then
 * work on grown trees.
 */
#include "factory/SearchTree.h"

#include <memory>

#include "crsdb/PelmorFactoryExtension.h"
#include "factory/ScriptText.h"
#include "factory/ScriptWriter.h"

namespace SpacialReferencing::Scripts {

using CrsAdapters::CoordinateSystemRecord;
using CrsAdapters::TransformationRecord;

TransformationChainNode* addChildNode(
    TransformationChainNode* parent, bool forward, const CoordinateSystemRecord& fromSystem,
    const CoordinateSystemRecord& fromVerticalSystem, const CoordinateSystemRecord& toSystem,
    const CoordinateSystemRecord& toVerticalSystem, const CoordinateSystemRecord& geoidSystem,
    const std::string& geoidFallbackScript, const std::string& script, const std::string& name) {
  if (parent == nullptr) {
    // A new root, the caller's; none when it cannot be made.
    try {
      auto root = std::make_unique<TransformationChainNode>(
          fromSystem, fromVerticalSystem, toSystem, toVerticalSystem, geoidFallbackScript, script, name);
      root->geoidSystem = geoidSystem;
      root->forward = forward;
      return root.release();
    } catch (...) {
      return nullptr;
    }
  }
  // Built aside, so a refused step leaves the parent's list untouched. Unlike in the root case, an
  // exception here reaches the caller.
  TransformationChainNode node(fromSystem, fromVerticalSystem, toSystem, toVerticalSystem,
                               geoidFallbackScript, script, name);
  node.geoidSystem = geoidSystem;
  node.forward = forward;

  // The first sibling to reach an end pair wins, whatever its script, so the order in which steps
  // are offered decides which one stays.
  for (const auto& sibling : parent->children) {
    if (sibling.endsLike(node)) return nullptr;
  }
  // The parent itself is not compared: a step may end where it started, no deeper one may.
  for (const TransformationChainNode* ancestor = parent->parent; ancestor != nullptr;
       ancestor = ancestor->parent) {
    // With a path A, B the parent is B and the loop starts at A, so a step back to A is refused. A
    // step from A to A passes once; repeating it finds the first A above the parent.
    if (ancestor->endsLike(node)) return nullptr;
  }
  node.parent = parent;
  parent->children.push_back(std::move(node));
  // The children are a std::list, so this address stays valid while later siblings are appended.
  TransformationChainNode& stored = parent->children.back();
  stored.parent = parent;
  return &stored;
}

// Both strings are kept as references and must outlive the expander.
TreeExpander::TreeExpander(PelmorFactoryExtension& holder, ScriptWriter& writer,
                           const std::string& languageId, const std::string& geoidId)
    : holder_(holder), writer_(writer), languageId_(languageId), geoidId_(geoidId) {}

void TreeExpander::addAndExpand(TransformationChainNode& node, const CoordinateSystemRecord& toSystem,
                                const CoordinateSystemRecord& toVerticalSystem,
                                const CoordinateSystemRecord& geoidSystem, const std::string& fallback,
                                const std::string& script, const std::string& name) {
  TransformationChainNode* child =
      addChildNode(&node, node.forward, node.toSystem, node.toVerticalSystem, toSystem, toVerticalSystem,
                   geoidSystem, fallback, script, name);
  if (child == nullptr) return;
  expand(*child);
}

void TreeExpander::expand(TransformationChainNode& node) {
  // Copies: children are added to node.children while these are in use.
  const CoordinateSystemRecord t = node.toSystem;
  const CoordinateSystemRecord v = node.toVerticalSystem;
  const SystemKind tKind = systemKind(t);
  const SystemKind vKind = systemKind(v);
  const CoordinateSystemRecord none;

  if ((tKind == SystemKind::Geodetic || tKind == SystemKind::Grid) && vKind == SystemKind::Vertical) {
    CoordinateSystemRecord geoidSystem;
    std::string fallback;
    const std::string script =
        writer_.writeGeoidAdapter(!node.forward, t, v, geoidId_, geoidSystem, fallback);
    if (!script.empty()) {
      addAndExpand(node, t, none, geoidSystem, fallback, script,
                   holder_.getName(v.CoordinateSystemID, languageId_));
    }
  }
  // Not an alternative to the geoid step: a grid pair (t, v) with a height can get both the child
  // (t, none) and the child (base, v), each expanded on its own.
  if (tKind == SystemKind::Grid && !t.ProjectionID.empty() && !t.BaseSystemID.empty()) {
    const CoordinateSystemRecord base = holder_.findCoordinateSystem(t.BaseSystemID, t.BaseSystemZN);
    // Forward means base to grid here. A forward tree leaves the grid and needs the inverse; in a
    // backward tree the fragment runs from child to parent, which is base to grid again. Hence the
    // negated flag.
    const std::string script = writer_.writeProjectionElement(t.ProjectionID, base, !node.forward);
    if (CrsAdapters::found(base) && !script.empty()) {
      addAndExpand(node, base, v, none, std::string(), script, holder_.getName(t.ProjectionID, languageId_));
    }
  }
  if (tKind == SystemKind::Geodetic && vKind == SystemKind::Other && !t.BaseSystemID.empty()) {
    const CoordinateSystemRecord base = holder_.findCoordinateSystem(t.BaseSystemID, t.BaseSystemZN);
    const std::string script = writer_.writeGeodeticElement(t, !node.forward);
    if (CrsAdapters::found(base) && !script.empty()) {
      addAndExpand(node, base, none, none, std::string(), script,
                   holder_.getName(base.CoordinateSystemID, languageId_));
    }
  }
  if (tKind == SystemKind::Local) databaseSteps(node);
}

void TreeExpander::databaseSteps(TransformationChainNode& node) {
  const CoordinateSystemRecord t = node.toSystem;
  const CoordinateSystemRecord v = node.toVerticalSystem;
  const auto sameVertical = [&] {
    return holder_.findCoordinateSystem(v.CoordinateSystemID, v.CoordinateSystemZN);
  };

  // Each list is read completely before its rows become children: nested expansions reuse the
  // same statements.
  std::vector<TransformationRecord> rows;
  // Turns the rows into children. fromSource tells that node's system is the row's source, so the
  // step leads to the row's target, and the other way round; direction is how the stored
  // transformation has to run.
  const auto walk = [&](bool fromSource, bool keepVertical, bool direction) {
    for (const TransformationRecord& row : rows) {
      const CoordinateSystemRecord s =
          fromSource
              ? holder_.findCoordinateSystem(row.TargetCoordinateSystemID, row.TargetCoordinateSystemZN)
              : holder_.findCoordinateSystem(row.SourceCoordinateSystemID, row.SourceCoordinateSystemZN);
      CoordinateSystemRecord w;
      if (keepVertical) {
        // The row says nothing about heights, so the node's vertical system is carried over to the
        // child.
        w = sameVertical();
      } else {
        w = fromSource ? holder_.findCoordinateSystem(row.TargetVerticalSystemID, row.TargetVerticalSystemZN)
                       : holder_.findCoordinateSystem(row.SourceVerticalSystemID, row.SourceVerticalSystemZN);
      }
      const std::string script = writer_.writeTransformationElement(row, direction);
      if (!CrsAdapters::found(s) || script.empty()) continue;
      addAndExpand(node, s, w, CoordinateSystemRecord(), std::string(), script,
                   holder_.getName(row.TransformationID, languageId_));
    }
    // Keeps rows already walked from being walked again with the flags of the next query.
    rows.clear();
  };

  holder_.listTransformationsFrom(t.CoordinateSystemID, t.CoordinateSystemZN, v.CoordinateSystemID,
                                  v.CoordinateSystemZN, rows);
  walk(true, false, node.forward);
  // For an empty v this repeats the query above; rows that then lead to an end pair already
  // present are refused as siblings.
  holder_.listTransformationsFrom(t.CoordinateSystemID, t.CoordinateSystemZN, "", "", rows);
  walk(true, true, node.forward);
  holder_.listTransformationsTo(t.CoordinateSystemID, t.CoordinateSystemZN, v.CoordinateSystemID,
                                v.CoordinateSystemZN, rows);
  walk(false, false, !node.forward);
  holder_.listTransformationsTo(t.CoordinateSystemID, t.CoordinateSystemZN, "", "", rows);
  walk(false, true, !node.forward);
}

void collectNodes(TransformationChainNode& node, std::vector<TransformationChainNode*>& list) {
  list.push_back(&node);
  for (auto& child : node.children) collectNodes(child, list);
}

// A node ends like itself, so `others` has to come from a different tree. The matching node stays
// and loses only what is below it; pointers collected earlier into that subtree dangle afterwards.
void pruneAtMeetingPoints(TransformationChainNode& node,
                          const std::vector<TransformationChainNode*>& others) {
  for (const TransformationChainNode* other : others) {
    if (other->endsLike(node)) {
      node.children.clear();
      return;
    }
  }
  for (auto& child : node.children) pruneAtMeetingPoints(child, others);
}

}  // namespace SpacialReferencing::Scripts
