#pragma once

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing::Scripts {

// Reads a transformation script (UTF-8, whatever its XML declaration says) and builds its first
// selected TRANSFORM as a PelmorJointAdapter with reference count 0, or returns null.
//
// The script language:
//   TRANSFORM_LIST (root)  a list of candidate transformations; its attributes are descriptive.
//   TRANSFORM              a candidate; built when it is a direct child of the list and its
//                          SELECTED flag is true (absent counts as true). Reading stops at the
//                          end of the first one built, so nothing after it is read.
//   JOINT_ADAPTER          a nested chain.
//   GEOID_ADAPTER          a height-only adapter over its child steps.
//   MDL_..., MPR_...       a model of the model table, built from its PAR_... attributes.
// Children of a chain are its steps in document order; each step's FORWARD flag (absent: true)
// says whether the chain runs it forward or inverse. Element names and the two flag names are
// matched without regard to ASCII case, parameter names exactly. A flag is true only for the text
// "TRUE" in any case. Elements the language does not know are skipped with their contents.
//
// Null results: a null or badly formed text (before the end of the selected TRANSFORM), no
// selected TRANSFORM directly inside a TRANSFORM_LIST root, a model of the language that this
// library has no class for, or a model that failed while it was built. Nothing is thrown.
PelmorBase* readScript(const char* script);

}  // namespace SpacialReferencing::Scripts
