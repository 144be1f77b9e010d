#pragma once
// The receiver's PPP parameters for a GPRS connection.

#include <string>

namespace Gprs {

struct GprsProfile {
  std::string pap = "on";
  std::string chap = "on";
  std::string apn = "internet";
  std::string pdpId = "1";
  std::string user = "user";
  std::string password = "password";
  std::string dial = "\"*99***1#\"";
};

}  // namespace Gprs
