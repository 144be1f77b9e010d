#include "RequestFile.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "PelmorLib/PelmorFactory.h"

namespace PelmorTool {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

bool toWide(const std::string& utf8, std::wstring& wide) {
  wchar_t* converted = SpacialReferencing::PelmorFactory::utf8ToUnicode(utf8.c_str());
  if (converted == nullptr) return false;
  wide = converted;
  SpacialReferencing::PelmorFactory::freeString(converted);
  return true;
}

}  // namespace

RequestStatus readRequest(const std::string& path, Request& request) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return RequestStatus::CannotOpen;

  std::size_t index = 0;
  std::string piece;          // the bytes of the read in progress
  std::size_t characters = 0; // how many characters it holds
  bool atStart = true;        // a byte-order mark is looked for at the start of the file only
  const auto finishPiece = [&]() -> RequestStatus {
    // Like a C string, the text ends at its first NUL; then it is cut at its first line feed and
    // its first carriage return, so CR LF and LF read alike.
    const std::size_t end = piece.find_first_of(std::string("\0\n\r", 3));
    if (end != std::string::npos) piece.erase(end);
    std::wstring text;
    if (!toWide(piece, text)) return RequestStatus::BadText;
    request[index++] = text;
    piece.clear();
    characters = 0;
    return RequestStatus::Read;
  };

  int c;
  while (index < request.size() && (c = std::fgetc(file.get())) != EOF) {
    // A read takes at most kMaxReadCharacters characters: a longer line goes on in the next read,
    // as the next field. A continuation byte belongs to the character before it.
    const bool startsCharacter = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (startsCharacter && characters == kMaxReadCharacters) {
      if (const RequestStatus status = finishPiece(); status != RequestStatus::Read) return status;
      if (index == request.size()) break;
    }
    piece.push_back(static_cast<char>(c));
    if (startsCharacter) ++characters;
    if (atStart && piece.size() == 3) {
      atStart = false;
      if (piece == "\xEF\xBB\xBF") {
        piece.clear();
        characters = 0;
      }
    }
    if (c == '\n') {
      atStart = false;
      if (const RequestStatus status = finishPiece(); status != RequestStatus::Read) return status;
    }
  }
  if (std::ferror(file.get())) return RequestStatus::CannotOpen;
  if (index < request.size() && !piece.empty()) {
    if (const RequestStatus status = finishPiece(); status != RequestStatus::Read) return status;
  }
  if (index < request.size()) return RequestStatus::MissingLines;
  return RequestStatus::Read;
}

}  // namespace PelmorTool
