#pragma once
// A list parameter of the board ("{12,15,9}") read as its text items, in the board's order.

#include <string>
#include <vector>

#include "ReceiverConnection/IReceiverModel.h"

namespace WQRM {

// False without a model or a list (out untouched), and, with out emptied, when the read fails
// (3000 ms) or the reply is empty. Items are the runs between ",", "{" and "}"; empty runs are
// dropped, blanks kept.
bool ReadParameterList(ReceiverModelPtr model, const char* path, std::vector<std::string>* out);

}  // namespace WQRM
