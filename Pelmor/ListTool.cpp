#include "ListTool.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "PelmorLib/PelmorFactory.h"
#include "CatalogueCheck.h"
#include "RequestFile.h"

namespace PelmorTool {
namespace {

using SpacialReferencing::PelmorFactory;

// Frees a text of the library when it goes out of scope.
template <typename Char>
struct LibraryText {
  Char* text;
  ~LibraryText() { PelmorFactory::freeString(text); }
};

// The old answer goes first, so that a run that fails from here on leaves none: the host reads an
// answer only after exit code 0, and no earlier list can be taken for this one.
int writeAnswer(const std::string& answerPath, const wchar_t* list) {
  std::remove(answerPath.c_str());
  std::FILE* file = std::fopen(answerPath.c_str(), "wb");
  if (file == nullptr) return kAnswerNotWritten;
  LibraryText<char> utf8{PelmorFactory::unicodeToUtf8(list)};
  bool written = utf8.text != nullptr;
  if (written) {
    const std::size_t size = std::strlen(utf8.text);
    written = std::fwrite(utf8.text, 1, size, file) == size;
    written = std::fflush(file) == 0 && !std::ferror(file) && written;
  }
  const bool closed = std::fclose(file) == 0;
  if (written && closed) return kAnswerWritten;
  // A list cut short by a full card is no answer: it goes, so nothing reads it as one.
  std::remove(answerPath.c_str());
  return kAnswerNotWritten;
}

int catalogueExitCode(CatalogueStatus status) {
  switch (status) {
    case CatalogueStatus::Unreadable: return kBadCatalogue;
    case CatalogueStatus::MissingTables: return kCatalogueIncomplete;
    case CatalogueStatus::Usable: break;
  }
  return kAnswerWritten;
}

}  // namespace

int run(int argc, const char* const argv[]) {
  // The host reads the exit code alone: a run writes no message, whatever fails.
  if (argc < 3) return kTooFewArguments;
  const std::string requestPath = argv[1];
  const std::string answerPath = argv[2];

  Request request;
  const RequestStatus read = readRequest(requestPath, request);
  if (read != RequestStatus::Read) return kBadRequest;
  const CatalogueCheck catalogue = checkCatalogue(request);
  if (catalogue.status != CatalogueStatus::Usable) return catalogueExitCode(catalogue.status);

  PelmorFactory factory(request[0].c_str());
  LibraryText<wchar_t> list{factory.fetchTransList(request[1].c_str(), request[2].c_str(), request[3].c_str(),
                                                   request[4].c_str(), request[5].c_str(), request[6].c_str(),
                                                   request[7].c_str(), request[8].c_str(), request[9].c_str(),
                                                   request[10].c_str(), request[11].c_str())};
  if (list.text == nullptr) return kNoList;
  return writeAnswer(answerPath, list.text);
}

}  // namespace PelmorTool
