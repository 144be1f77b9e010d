#include "ListTool.h"

#include <cstdio>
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

bool writeWhole(const std::string& path, const char* bytes, std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes, 1, size, file) == size;
  const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
  const bool closed = std::fclose(file) == 0;
  return written && flushed && closed;
}

int writeAnswer(const std::string& answerPath, const wchar_t* list) {
  LibraryText<char> utf8{PelmorFactory::unicodeToUtf8(list)};
  if (utf8.text == nullptr) return kAnswerNotWritten;
  const std::string text(utf8.text);

  std::remove(answerPath.c_str());
  const std::string partial = answerPath + ".part";
  if (!writeWhole(partial, text.data(), text.size())) {
    std::remove(partial.c_str());
    return kAnswerNotWritten;
  }
  if (std::rename(partial.c_str(), answerPath.c_str()) != 0) {
    std::remove(partial.c_str());
    return kAnswerNotWritten;
  }
  return kAnswerWritten;
}

int catalogueExitCode(CatalogueStatus status) {
  switch (status) {
    case CatalogueStatus::Unreadable: return kBadCatalogue;
    case CatalogueStatus::MissingTables: return kCatalogueIncomplete;
    case CatalogueStatus::UnknownSystem: return kUnknownSystem;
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
