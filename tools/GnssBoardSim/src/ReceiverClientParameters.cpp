/*
 * Builds the client's parameter table on the first call, each key with its starting text and value
 * kind, and returns a reference to that one static table.
 */
#include "ReceiverClientParameters.h"

namespace GnssSim {

const std::vector<ParameterDefinition>& ReceiverClientParameters() {
  using K = ValueKind;
  static const std::vector<ParameterDefinition> parameters = {
      {kClientAddressKey, "0.0.0.0", K::Text, {}},
      {kClientPortKey, "8002", K::Integer, {}},
      {kClientLoginKey, "", K::Text, {}},
      {kClientPasswordKey, "", K::Text, {}},
      {kClientSwitchKey, "off", K::OnOff, {}},
      {kClientStateKey, "discon", K::ReadOnly, {}},
  };
  return parameters;
}

}  // namespace GnssSim
