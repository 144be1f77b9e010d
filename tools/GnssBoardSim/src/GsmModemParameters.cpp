/*
 * Supplies the same seven parameter rows for each of the two modem ports. The table is built on
 * the first call and then shared, so the returned reference stays valid.
 */
#include "GsmModemParameters.h"

#include <string>

namespace GnssSim {

const std::vector<ParameterDefinition>& GsmModemParameters() {
  using K = ValueKind;
  static const std::vector<ParameterDefinition> table = [] {
    std::vector<ParameterDefinition> rows;
    for (const char* port : {"b", "c"}) {
      // One operand must be a std::string, as two character pointers cannot be joined with +.
      const std::string prefix = std::string("modem/") + port + "/";
      rows.push_back({prefix + "mode", "off", K::Choice, {"off", "uhf", "gsm", "master", "slave", "gprs"}});
      rows.push_back({prefix + "state", "off", K::ReadOnly, {}});
      rows.push_back({prefix + "sim", "1", K::Integer, {"1", "2"}});
      rows.push_back({prefix + "pin", "", K::Text, {}});
      rows.push_back({prefix + "dial", "", K::Text, {}});
      rows.push_back({prefix + "rcvtimeout", "5", K::Integer, {}});
      rows.push_back({prefix + "sndtime", "2", K::Integer, {}});
    }
    return rows;
  }();
  return table;
}

}  // namespace GnssSim
