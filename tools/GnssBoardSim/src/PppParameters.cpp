/*
 * Builds once the table of the board's PPP settings and of the modem settings on ports "b" and
 * "c", for ParameterTree to load with its defaults.
 */
#include "PppParameters.h"

#include <string>

namespace GnssSim {

const std::vector<ParameterDefinition>& PppParameters() {
  using K = ValueKind;
  static const std::vector<ParameterDefinition> table = [] {
    // Starting values are stored as written; the quotation marks around the dial text are part of
    // the value.
    std::vector<ParameterDefinition> rows = {
        {"net/ppp/state", "disconnected", K::ReadOnly, {}},
        {"net/ppp/auth/pap", "on", K::Choice, {"on", "off"}},
        {"net/ppp/auth/chap", "on", K::Choice, {"on", "off"}},
        {"net/ppp/gprs/pdp/apn", "internet", K::Text, {}},
        {"net/ppp/gprs/pdp/id", "1", K::Integer, {}},
        {"net/ppp/gprs/user", "", K::Text, {}},
        {"net/ppp/gprs/passwd", "", K::Text, {}},
        {"net/ppp/gprs/dial", "\"*99***1#\"", K::Text, {}},
    };
    // Both ports get the same three rows, such as "modem/b/hotstart" and "modem/c/hotstart". The
    // cell rows refuse Set.
    for (const char* port : {"b", "c"}) {
      const std::string prefix = std::string("modem/") + port + "/";
      rows.push_back({prefix + "hotstart", "off", K::Choice, {"on", "off"}});
      rows.push_back({prefix + "inf/cell/oper", "", K::ReadOnly, {}});
      rows.push_back({prefix + "inf/cell/cover", "", K::ReadOnly, {}});
    }
    return rows;
  }();
  return table;
}

}  // namespace GnssSim
