/*
 * Writes a request's result text with its explicit length and then its error code, 0 for success
 * and 1 for failure; ReplyText alone leaves the code untouched.
 */
#include "AutoTests/Model/Reply.h"

#include "Telvarin/IRemoteCommandRequest.h"

namespace AutoTests {

void ReplyText(Telvarin::IRemoteCommandRequest* request, const std::string& text) {
  request->SetResultBytes(text.data(), int(text.size()));
}

void ReplyOk(Telvarin::IRemoteCommandRequest* request, const std::string& answer) {
  ReplyText(request, answer);
  request->SetErrorCode(0);
}

void ReplyError(Telvarin::IRemoteCommandRequest* request, const std::string& text) {
  ReplyText(request, text);
  request->SetErrorCode(1);
}

}  // namespace AutoTests
