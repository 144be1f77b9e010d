#pragma once

#include <optional>
#include <string>

namespace SpacialReferencing {
class PelmorFactoryExtension;
}

namespace SpacialReferencing::Scripts {

// The GEOID_LIST document: one Transformations element per stored geoid (all of them for an
// empty vertical system ID, else those of that vertical system), by TransformationID, each named
// in the language (else "en-US", else its ID). Every value is escaped. Nothing when the walk
// fails part-way, so a short list never passes as the whole one.
std::optional<std::string> buildGeoidList(PelmorFactoryExtension* holder, const std::string& verticalSystemId,
                                          const std::string& verticalSystemZn, const std::string& languageId);

}  // namespace SpacialReferencing::Scripts
