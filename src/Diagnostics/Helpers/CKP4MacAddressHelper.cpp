#include "Diagnostics/Helpers/CKP4MacAddressHelper.h"

#include <cctype>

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

bool IsHexPair(const std::string& text, std::size_t offset) {
  return std::isxdigit(static_cast<unsigned char>(text[offset])) &&
         std::isxdigit(static_cast<unsigned char>(text[offset + 1]));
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
  // Only the six digit pairs count: the separators and anything after the 17th character are
  // not looked at. A pair that is not two hex digits is refused rather than written as some other
  // address that the board would take at the next restart.
  if (macAddress.size() < 17) throw InvalidTextError;
  std::vector<unsigned char> bytes;
  for (std::size_t offset = 0; offset < 18; offset += 3) {
    if (!IsHexPair(macAddress, offset)) throw InvalidTextError;
    bytes.push_back(HexByte(macAddress, offset));
  }
  Request(L"GPD1:", IDeviceIo::kWriteMacAddress, bytes, 0, CommunicateGPD1Error, WriteMacAddressError);
}

std::string CKP4MacAddressHelper::GenerateMacAddress(const std::string& nandId) {
  // The first 32 characters are the id; a shorter or non-hex id is refused, not read past its end.
  if (nandId.size() < 32) throw InvalidTextError;
  std::vector<unsigned char> id;
  for (std::size_t offset = 0; offset < 32; offset += 2) {
    if (!IsHexPair(nandId, offset)) throw InvalidTextError;
    id.push_back(HexByte(nandId, offset));
  }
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
