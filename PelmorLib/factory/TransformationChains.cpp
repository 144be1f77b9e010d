/*
 * Joins a node of the source tree and a node of the target tree into complete script entries.
 * appendEntriesForPair asks findConnections for the steps that link the two end pairs, puts the
 * paths from pathOf around each, and writes name and body as one entry. writeChainBody fills in
 * the geoid steps last, because their joint adapter depends on the neighbouring steps of the
 * finished chain. Chains hold pointers into the trees and the connection list, so both must stay
 * unchanged while a chain is in use.
 */
#include "factory/TransformationChains.h"

#include "crsdb/PelmorFactoryExtension.h"
#include "factory/ScriptText.h"
#include "factory/ScriptWriter.h"

namespace SpacialReferencing::Scripts {

using CrsAdapters::CoordinateSystemRecord;
using CrsAdapters::TransformationRecord;

namespace {

const char kIdentityName[] = "Identical Transformation";
const char kIdentityScript[] = "\t\t<MDL_IDENTICAL />\n";
// Must equal the text ScriptWriter::writeGeoidAdapter leaves in its block, or the adapter is not
// filled in.
const char kPlaceholder[] = "GEOID_JOINT_ADAPTER";
const char kSevenParameterModel[] = "MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION";

bool isEmpty(const CoordinateSystemRecord& system) { return system.CoordinateSystemID.empty(); }

bool sameOrBothEmpty(const CoordinateSystemRecord& a, const CoordinateSystemRecord& b) {
  if (isEmpty(a) && isEmpty(b)) return true;
  return sameSystem(a, b);
}

// Whether the chain enters the geoid's system at this node (before the geoid step).
bool entersBefore(const TransformationChainNode& node, const CoordinateSystemRecord& g) {
  // Backward nodes run from their toSystem to their fromSystem, so the side to test swaps with the
  // flag.
  if (node.forward) return sameSystem(node.fromSystem, g) && isEmpty(node.fromVerticalSystem);
  return sameSystem(node.toSystem, g) && isEmpty(node.toVerticalSystem);
}

// Whether the chain reaches the geoid's system at this node (after the geoid step).
bool reachesAfter(const TransformationChainNode& node, const CoordinateSystemRecord& g) {
  if (node.forward) return sameSystem(node.toSystem, g) && isEmpty(node.toVerticalSystem);
  return sameSystem(node.fromSystem, g) && isEmpty(node.fromVerticalSystem);
}

// Finds the steps that link the geoid step to the geoid's own horizontal system and wraps them as
// its adapter. Steps before the geoid step are preferred, then those after it, then the stored
// fallback script.
std::string firstGeoidAdapter(const Chain& chain, std::size_t geoidIndex) {
  const TransformationChainNode& geoidStep = *chain[geoidIndex];
  const CoordinateSystemRecord& g = geoidStep.geoidSystem;
  Chain sub;
  const char* flag = nullptr;
  for (std::size_t i = 0; i < geoidIndex; ++i) {
    if (entersBefore(*chain[i], g)) {
      // Takes the steps from i up to but not including the geoid step: with the geoid step at 3
      // and the entry at 1, steps 1 and 2.
      sub.assign(chain.begin() + static_cast<std::ptrdiff_t>(i),
                 chain.begin() + static_cast<std::ptrdiff_t>(geoidIndex));
      flag = "false";
      break;
    }
  }
  if (flag == nullptr) {
    for (std::size_t i = geoidIndex + 1; i < chain.size(); ++i) {
      if (reachesAfter(*chain[i], g)) {
        // Here the geoid step is left out and step i included: with the geoid step at 1 and the
        // system reached at 3, steps 2 and 3.
        sub.assign(chain.begin() + static_cast<std::ptrdiff_t>(geoidIndex + 1),
                   chain.begin() + static_cast<std::ptrdiff_t>(i + 1));
        flag = "true";
        break;
      }
    }
  }
  if (flag == nullptr) return geoidStep.geoidFallbackScript;
  // The recursion through writeChainBody ends because sub never contains this geoid step and is
  // therefore shorter than the chain.
  return std::string("\t\t<JOINT_ADAPTER forward=\"") + flag + "\">\n" + writeChainBody(sub) +
         "\t\t</JOINT_ADAPTER>\n";
}

}  // namespace

// Lists the steps in running order by climbing to the root. A source path root, a, b becomes a, b;
// a target path root, c, d becomes d, c, since it runs from the meeting point back to the
// request's system. Nodes without a script, such as the root, are left out.
Chain pathOf(const TransformationChainNode& node) {
  Chain chain;
  for (const TransformationChainNode* step = &node; step != nullptr; step = step->parent) {
    if (step->script.empty()) continue;
    if (step->forward) {
      chain.insert(chain.begin(), step);
    } else {
      chain.push_back(step);
    }
  }
  return chain;
}

std::string chainName(const Chain& chain) {
  std::string name;
  for (const TransformationChainNode* node : chain) {
    if (node->name.empty()) continue;
    if (!name.empty()) name += " / ";
    name += node->name;
  }
  return name;
}

std::string writeChainBody(const Chain& chain) {
  std::string body;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    const TransformationChainNode& node = *chain[i];
    if (isEmpty(node.geoidSystem)) {
      body += node.script;
      continue;
    }
    // Works on a copy, as the same node can occur in other chains where its neighbours, and so its
    // adapter, differ.
    std::string script = node.script;
    replaceAll(script, kPlaceholder, firstGeoidAdapter(chain, i));
    body += script;
  }
  return body;
}

std::vector<TransformationChainNode> ChainWriter::findConnections(const TransformationChainNode& source,
                                                                  const TransformationChainNode& target,
                                                                  const std::string& language) {
  std::vector<TransformationChainNode> connections;
  // The node always runs from source to target and keeps the default forward flag; a reversed row
  // shows only in its script.
  const auto connectRow = [&](const TransformationRecord& row, bool forward) {
    connections.emplace_back(source.toSystem, source.toVerticalSystem, target.toSystem,
                             target.toVerticalSystem, std::string(),
                             writer_.writeTransformationElement(row, forward),
                             writer_.localizedName(row.TransformationID, language));
  };
  const CoordinateSystemRecord& a = source.toSystem;
  const CoordinateSystemRecord& av = source.toVerticalSystem;
  const CoordinateSystemRecord& b = target.toSystem;
  const CoordinateSystemRecord& bv = target.toVerticalSystem;

  // Equal ends need no stored transformation, so the catalogue is not queried.
  if (sameSystem(a, b) && sameOrBothEmpty(av, bv)) {
    connections.emplace_back(source.toSystem, source.toVerticalSystem, target.toSystem,
                             target.toVerticalSystem, std::string(), kIdentityScript, kIdentityName);
    return connections;
  }

  std::vector<TransformationRecord> rows;
  holder_.listTransformationsBetween(a.CoordinateSystemID, a.CoordinateSystemZN, av.CoordinateSystemID,
                                     av.CoordinateSystemZN, b.CoordinateSystemID, b.CoordinateSystemZN,
                                     bv.CoordinateSystemID, bv.CoordinateSystemZN, rows);
  for (const auto& row : rows) connectRow(row, true);
  rows.clear();
  holder_.listTransformationsBetween(b.CoordinateSystemID, b.CoordinateSystemZN, bv.CoordinateSystemID,
                                     bv.CoordinateSystemZN, a.CoordinateSystemID, a.CoordinateSystemZN,
                                     av.CoordinateSystemID, av.CoordinateSystemZN, rows);
  for (const auto& row : rows) connectRow(row, false);

  const bool earthCentred =
      systemKind(a) == SystemKind::Ecef && systemKind(b) == SystemKind::Ecef && isEmpty(av) && isEmpty(bv);
  const bool bothFromGeodetic = systemKind(source.fromSystem) == SystemKind::Geodetic &&
                                systemKind(target.fromSystem) == SystemKind::Geodetic;
  // The shifts below are added only if at least one of the two nodes was not reached from a
  // geodetic system.
  if (!earthCentred || bothFromGeodetic) return connections;

  // Seven-parameter shifts are stored between the geodetic systems; between earth-centred ends
  // they run on the earth-centred systems themselves, whose ellipsoid defaults they then take.
  const auto counterpart = [](const CoordinateSystemRecord& ecef) {
    // Only the prefix changes, for example CSE_X to CSG_X; the ZN part of the key is used as it
    // is.
    std::string id = ecef.CoordinateSystemID;
    replaceAll(id, "CSE_", "CSG_");
    return id;
  };
  const auto shifts = [&](const CoordinateSystemRecord& from, const CoordinateSystemRecord& to,
                          bool forward) {
    std::vector<TransformationRecord> found;
    holder_.listTransformationsBetween(counterpart(from), from.CoordinateSystemZN, "", "", counterpart(to),
                                       to.CoordinateSystemZN, "", "", found);
    for (TransformationRecord row : found) {
      if (row.TransformationModelID != kSevenParameterModel) continue;
      // The row is a copy, so its ends can be replaced while its transformation ID still names the
      // stored one. The writer then takes missing ellipsoid values from the earth-centred systems.
      row.SourceCoordinateSystemID = from.CoordinateSystemID;
      row.SourceCoordinateSystemZN = from.CoordinateSystemZN;
      row.SourceVerticalSystemID.clear();
      row.SourceVerticalSystemZN.clear();
      row.TargetCoordinateSystemID = to.CoordinateSystemID;
      row.TargetCoordinateSystemZN = to.CoordinateSystemZN;
      row.TargetVerticalSystemID.clear();
      row.TargetVerticalSystemZN.clear();
      connectRow(row, forward);
    }
  };
  shifts(a, b, true);
  shifts(b, a, false);
  return connections;
}

void ChainWriter::appendEntriesForPair(const TransformationChainNode& source,
                                       const TransformationChainNode& target,
                                       std::vector<std::string>& entries, bool& selected,
                                       const std::string& language) {
  if (isEmpty(source.toSystem) || isEmpty(target.toSystem)) return;
  const std::vector<TransformationChainNode> connections = findConnections(source, target, language);
  if (connections.empty()) return;
  const Chain sourcePath = pathOf(source);
  const Chain targetPath = pathOf(target);
  for (const auto& connection : connections) {
    Chain chain = sourcePath;
    // Recognised by script text, so a nested stored script containing this element counts as well.
    const bool identity = connection.script.find("<MDL_IDENTICAL") != std::string::npos;
    // An identity adds nothing between other steps and is dropped; with both paths empty it stays,
    // since the entry would otherwise have no step.
    if (!identity || (sourcePath.empty() && targetPath.empty())) chain.push_back(&connection);
    chain.insert(chain.end(), targetPath.begin(), targetPath.end());
    entries.push_back(writeEntryStart(selected, chainName(chain)) + writeChainBody(chain) + entryEnd());
    // The caller's flag goes to the first entry written and is then cleared for later pairs too; a
    // pair without connections returns earlier and leaves it set.
    selected = false;
  }
}

}  // namespace SpacialReferencing::Scripts
