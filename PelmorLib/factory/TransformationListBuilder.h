#pragma once

#include <optional>
#include <string>

#include "factory/SearchTree.h"

namespace SpacialReferencing {
class PelmorFactoryExtension;
}

namespace SpacialReferencing::Scripts {

// The eleven fields of a transformation-list request, as the list tool reads them.
struct TransformationRequest {
  std::string sourceSystemId;
  std::string sourceSystemZn;
  std::string sourceVerticalSystemId;
  std::string sourceVerticalSystemZn;
  std::string sourceGeoidId;
  std::string targetSystemId;
  std::string targetSystemZn;
  std::string targetVerticalSystemId;
  std::string targetVerticalSystemZn;
  std::string targetGeoidId;
  std::string languageId;
};

// The TRANSFORM_LIST document of every transformation from the request's source pair to its
// target pair: entries in byte order of their text, duplicates removed, exactly one selected
// (the first one found, or "No transformation" when nothing was found). A holder without a
// catalogue answers "No transformation". A build that fails part-way (out of memory) gives what
// was written so far, normally the XML declaration alone; nothing when a tree's root cannot be
// made.
std::optional<std::string> buildTransformationList(PelmorFactoryExtension* holder,
                                                   const TransformationRequest& request);

}  // namespace SpacialReferencing::Scripts
