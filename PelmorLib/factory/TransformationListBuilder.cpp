/*
 * Builds the XML text of a transformation list by growing one search tree from the source system
 * and one from the target, then joining nodes of the two trees pairwise into entries. Entries are
 * found first, then normalised so that one carries the selection mark, and only then written after
 * the header. The selected flag runs through the whole search: it starts true, and if it is still
 * true at the end no entry was produced. Without an open holder the search is skipped, yet a list
 * is still returned.
 */
#include "factory/TransformationListBuilder.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "crsdb/PelmorFactoryExtension.h"
#include "factory/ScriptText.h"
#include "factory/ScriptWriter.h"
#include "factory/TransformationChains.h"

namespace SpacialReferencing::Scripts {
namespace {

using CrsAdapters::CoordinateSystemRecord;

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n";
// Both marks must match the attribute text inside the entries exactly, leading space included,
// because the selection is found and changed by text search.
const char kSelectedMark[] = " selected=\"true\"";
const char kUnselectedMark[] = " selected=\"false\"";

// Names are escaped one by one and the separators added afterwards, giving for example "A / B | C"
// for a system with a zn and a vertical system. Without a holder the names are empty but the
// separators stay. verticalZn counts only when verticalId is set.
std::string systemName(PelmorFactoryExtension* holder, const std::string& id, const std::string& zn,
                       const std::string& verticalId, const std::string& verticalZn,
                       const std::string& language) {
  const auto name = [&](const std::string& objectId) {
    return escapeXmlAttribute(holder != nullptr ? holder->getName(objectId, language) : std::string());
  };
  std::string text = name(id);
  if (!zn.empty()) text += " / " + name(zn);
  if (!verticalId.empty()) {
    text += " | " + name(verticalId);
    if (!verticalZn.empty()) text += " / " + name(verticalZn);
  }
  return text;
}

std::string writeListHeader(PelmorFactoryExtension* holder, const TransformationRequest& r) {
  const std::pair<const char*, std::string> attributes[] = {
      {"SOURCE_COORDINATE_SYSTEM_NAME",
       systemName(holder, r.sourceSystemId, r.sourceSystemZn, r.sourceVerticalSystemId,
                  r.sourceVerticalSystemZn, r.languageId)},
      {"SOURCE_COORDINATE_SYSTEM_ID", r.sourceSystemId},
      {"SOURCE_COORDINATE_SYSTEM_ZN", r.sourceSystemZn},
      {"SOURCE_VERTICAL_SYSTEM_ID", r.sourceVerticalSystemId},
      {"SOURCE_VERTICAL_SYSTEM_ZN", r.sourceVerticalSystemZn},
      {"TARGET_COORDINATE_SYSTEM_NAME",
       systemName(holder, r.targetSystemId, r.targetSystemZn, r.targetVerticalSystemId,
                  r.targetVerticalSystemZn, r.languageId)},
      {"TARGET_COORDINATE_SYSTEM_ID", r.targetSystemId},
      {"TARGET_COORDINATE_SYSTEM_ZN", r.targetSystemZn},
      {"TARGET_VERTICAL_SYSTEM_ID", r.targetVerticalSystemId},
      {"TARGET_VERTICAL_SYSTEM_ZN", r.targetVerticalSystemZn},
      {"LANGUAGE_ID", r.languageId},
  };
  std::string header = "<TRANSFORM_LIST \n";
  for (const auto& [name, value] : attributes) header += std::string("\t") + name + "=\"" + value + "\" \n";
  header += ">\n";
  return header;
}

// False when a root cannot be made: then there is no list at all.
bool findEntries(PelmorFactoryExtension& holder, const TransformationRequest& r,
                 std::vector<std::string>& entries, bool& selected) {
  const CoordinateSystemRecord s = holder.findCoordinateSystem(r.sourceSystemId, r.sourceSystemZn);
  const CoordinateSystemRecord sv =
      holder.findCoordinateSystem(r.sourceVerticalSystemId, r.sourceVerticalSystemZn);
  const CoordinateSystemRecord t = holder.findCoordinateSystem(r.targetSystemId, r.targetSystemZn);
  const CoordinateSystemRecord tv =
      holder.findCoordinateSystem(r.targetVerticalSystemId, r.targetVerticalSystemZn);
  // A missing source or target is not a failure: entries stays empty and the caller writes the
  // no-transformation entry. The vertical records are not tested here, so a missing one does not
  // stop the search.
  if (!CrsAdapters::found(s) || !CrsAdapters::found(t)) return true;

  ScriptWriter writer(holder);
  const CoordinateSystemRecord none;
  const std::unique_ptr<TransformationChainNode> sourceRoot(
      addChildNode(nullptr, true, none, none, s, sv, none, std::string(), std::string(), std::string()));
  if (sourceRoot == nullptr) return false;
  TreeExpander(holder, writer, r.languageId, r.sourceGeoidId).expand(*sourceRoot);
  const std::unique_ptr<TransformationChainNode> targetRoot(
      addChildNode(nullptr, false, none, none, t, tv, none, std::string(), std::string(), std::string()));
  if (targetRoot == nullptr) return false;
  TreeExpander(holder, writer, r.languageId, r.targetGeoidId).expand(*targetRoot);

  // The target tree is pruned against the full source tree, then the source tree against the
  // target nodes that remain, so swapping the two steps could change the result. Both lists are
  // gathered again because a was read before the source tree was pruned. They hold plain pointers
  // into trees owned by the two roots, which must outlive the pairing loop.
  std::vector<TransformationChainNode*> a;
  std::vector<TransformationChainNode*> b;
  collectNodes(*sourceRoot, a);
  pruneAtMeetingPoints(*targetRoot, a);
  collectNodes(*targetRoot, b);
  pruneAtMeetingPoints(*sourceRoot, b);
  a.clear();
  b.clear();
  collectNodes(*sourceRoot, a);
  collectNodes(*targetRoot, b);

  ChainWriter chains(holder, writer);
  // The loop order decides which entry is found first, and so which one is selected.
  for (const TransformationChainNode* sourceNode : a) {
    for (const TransformationChainNode* targetNode : b) {
      chains.appendEntriesForPair(*sourceNode, *targetNode, entries, selected, r.languageId);
    }
  }
  return true;
}

// Clears the mark before sorting, so that it affects neither the order nor the comparison of
// duplicates: two entries that differ only in the mark become one. The remembered text then finds
// the surviving entry and marks it again. If several entries came in marked, the last one wins.
void normaliseSelection(std::vector<std::string>& entries) {
  std::string marked;
  for (auto& entry : entries) {
    if (entry.find(kSelectedMark) == std::string::npos) continue;
    replaceAll(entry, kSelectedMark, kUnselectedMark);
    marked = entry;
  }
  std::stable_sort(entries.begin(), entries.end());
  entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
  for (auto& entry : entries) {
    if (entry != marked) continue;
    replaceAll(entry, kUnselectedMark, kSelectedMark);
    break;
  }
}

}  // namespace

std::optional<std::string> buildTransformationList(PelmorFactoryExtension* holder,
                                                   const TransformationRequest& request) {
  std::string document = kDeclaration;
  try {
    std::vector<std::string> entries;
    bool selected = true;
    if (holder != nullptr && holder->isOpen() && !findEntries(*holder, request, entries, selected))
      return std::nullopt;
    // This must come before normaliseSelection, which expects the selected entry to be in the list
    // already.
    if (selected) entries.push_back(ScriptWriter::writeNoTransformationEntry(true));
    normaliseSelection(entries);

    document += writeListHeader(holder, request);
    for (const auto& entry : entries) document += entry;
    document += "</TRANSFORM_LIST>\n";
  } catch (...) {
    // What was written so far: without its root element no reader takes it for a list.
  }
  return document;
}

}  // namespace SpacialReferencing::Scripts
