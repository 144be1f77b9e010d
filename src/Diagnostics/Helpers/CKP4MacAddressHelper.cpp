#include "Diagnostics/Helpers/CKP4MacAddressHelper.h"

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

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The pair's leading hex digits: "1G" is 0x01, a pair that starts with no digit is 0.
// A pair past the text's end is not read: the access raises std::out_of_range.
unsigned char HexByte(const std::string& text, std::size_t offset) {
  const int high = HexDigit(text.at(offset));
  if (high < 0) return 0;
  const int low = HexDigit(text.at(offset + 1));
  return static_cast<unsigned char>(low < 0 ? high : high * 16 + low);
}

// A text too short to hold its digit pairs; its text is "UnknownError".
const CKP4MacAddressHelper::ExceptionCode kShortText = static_cast<CKP4MacAddressHelper::ExceptionCode>(5);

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

constexpr unsigned char CKP4MacAddressHelper::MacAddressPrefix[3];

std::string CKP4MacAddressHelper::ReadNandId() {
  return HexText(Request(L"\\DSK0:", IDeviceIo::kReadNandId, {}, 16, CommunicateDSK0Error, CommunicateDSK0Error), "");
}

std::string CKP4MacAddressHelper::ReadMacAddress() {
  return HexText(Request(L"GPD1:", IDeviceIo::kReadMacAddress, {}, 6, CommunicateGPD1Error, ReadMacAddressError), ":");
}

void CKP4MacAddressHelper::WriteMacAddress(const std::string& macAddress) {
  // Only the six digit pairs count: the separators and anything after the 17th character are
  // not looked at.
  if (macAddress.size() < 17) throw kShortText;
  std::vector<unsigned char> bytes;
  for (std::size_t offset = 0; offset < 18; offset += 3) bytes.push_back(HexByte(macAddress, offset));
  Request(L"GPD1:", IDeviceIo::kWriteMacAddress, bytes, 0, CommunicateGPD1Error, WriteMacAddressError);
}

std::string CKP4MacAddressHelper::GenerateMacAddress(const std::string& nandId) {
  // The first 32 characters are the id; anything after them is not looked at.
  std::vector<unsigned char> id;
  for (std::size_t offset = 0; offset < 32; offset += 2) id.push_back(HexByte(nandId, offset));
  const std::vector<unsigned char> mac = {MacAddressPrefix[0], MacAddressPrefix[1], MacAddressPrefix[2],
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
