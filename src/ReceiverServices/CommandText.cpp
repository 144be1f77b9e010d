#include "ReceiverServices/CommandText.h"

namespace WQRM {

bool IsSafeCommandText(const std::string& text) {
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F || c == '"' || c == ';' || c == '%' || c == '@') return false;
  }
  return true;
}

}  // namespace WQRM
