#pragma once
// The two ways every automation handler answers a request. The answer always travels with its
// length, so a value that holds zero bytes (a serialized message) arrives whole.

#include <string>

namespace Telvarin {
class IRemoteCommandRequest;
}

namespace AutoTests {

void ReplyOk(Telvarin::IRemoteCommandRequest* request, const std::string& answer);
void ReplyError(Telvarin::IRemoteCommandRequest* request, const std::string& text);
// Only the text: the error code keeps the failure every request starts with.
void ReplyText(Telvarin::IRemoteCommandRequest* request, const std::string& text);

}  // namespace AutoTests
