#pragma once
// The GSM modem and the communication board's SIM slots have one user at a time: the GSM
// self-test holds this lock for its whole run, and the periodic status and start of the GSM
// connection try it and skip their turn while the test has it. A test started while a start is
// under way waits for that start to end, so neither switches the SIM under the other.

#include <mutex>

namespace Core {

std::mutex& GsmModuleLock();

}  // namespace Core
