#include "Diagnostics/Helpers/CKP4MacAddressHelper.h"

#include <regex>

#include <cstdio>
#include <vector>

#include "Diagnostics/Helpers/IDeviceIo.h"

namespace Diagnostics {
namespace Helpers {
namespace {

std::string HexText(const std::vector<unsigned char>& bytes, const char* separator) {
  std::string text;
  char pair[3];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) text += separator;
    std::snprintf(pair, sizeof pair, "%.2X", bytes[i]);
    text += pair;
  }
  return text;
}

unsigned char HexByte(const std::string& text, std::size_t offset) {
  return static_cast<unsigned char>(std::stoul(text.substr(offset, 2), nullptr, 16));
}

// Opens, makes the one request and closes; the error of a missing device or a refused request.
std::vector<unsigned char> Request(const wchar_t* device, std::uint32_t code, const std::vector<unsigned char>& input,
                                   std::size_t outputSize, CKP4MacAddressHelper::ExceptionCode openError,
                                   CKP4MacAddressHelper::ExceptionCode requestError) {
  const std::shared_ptr<IDeviceIo> io = GetDeviceIo();
  const int handle = io->Open(device);
  if (handle < 0) throw openError;
  std::vector<unsigned char> output(outputSize, 0);
  const bool done = io->Control(handle, code, input, output);
  io->Close(handle);
  if (!done || output.size() != outputSize) throw requestError;
  return output;
}

}  // namespace

constexpr unsigned char CKP4MacAddressHelper::kMacAddressPrefix[3];

std::string CKP4MacAddressHelper::ReadNandId() {
  return HexText(Request(L"\\DSK0:", IDeviceIo::kReadNandId, {}, 16, CommunicateDSK0Error, CommunicateDSK0Error), "");
}

std::string CKP4MacAddressHelper::ReadMacAddress() {
  return HexText(Request(L"GPD1:", IDeviceIo::kReadMacAddress, {}, 6, CommunicateGPD1Error, ReadMacAddressError), ":");
}

void CKP4MacAddressHelper::WriteMacAddress(const std::string& macAddress) {
  static const std::regex form("^([0-9A-Fa-f]{2}:){5}[0-9A-Fa-f]{2}$");
  if (!std::regex_match(macAddress, form)) throw InvalidTextError;
  std::vector<unsigned char> bytes;
  for (std::size_t offset = 0; offset < 18; offset += 3) bytes.push_back(HexByte(macAddress, offset));
  Request(L"GPD1:", IDeviceIo::kWriteMacAddress, bytes, 0, CommunicateGPD1Error, WriteMacAddressError);
}

std::string CKP4MacAddressHelper::GenerateMacAddress(const std::string& nandId) {
  static const std::regex form("^[0-9A-Fa-f]{32}$");
  if (!std::regex_match(nandId, form)) throw InvalidTextError;
  std::vector<unsigned char> id;
  for (std::size_t offset = 0; offset < 32; offset += 2) id.push_back(HexByte(nandId, offset));
  const std::vector<unsigned char> mac = {kMacAddressPrefix[0], kMacAddressPrefix[1], kMacAddressPrefix[2],
                                          static_cast<unsigned char>(id[0] ^ id[2]),
                                          static_cast<unsigned char>(id[4] ^ id[6]),
                                          static_cast<unsigned char>(id[8] ^ id[10])};
  return HexText(mac, ":");
}

const char* CKP4MacAddressHelper::ExceptionText(int code) {
  switch (code) {
    case CommunicateDSK0Error: return "CommunicateDSK0Error";
    case ReadNandIdError: return "ReadNandIdError";
    case CommunicateGPD1Error: return "CommunicateGPD1Error";
    case ReadMacAddressError: return "ReadMacAddressError";
    case WriteMacAddressError: return "WriteMacAddressError";
    default: return "UnknownError";
  }
}

}  // namespace Helpers
}  // namespace Diagnostics
