#pragma once
// The error the TCP client throws. It is deliberately not a std::exception: the creating exports
// catch it by this type and turn it into a result record.

#include <ostream>
#include <string>

namespace stk {

class StkError {
 public:
  enum Type { SocketFailure = 10, UnknownHost = 11 };

  StkError(std::string message, int type) : message_(std::move(message)), type_(type) {}
  virtual ~StkError() = default;

  virtual void printMessage(std::ostream& out) const { out << '\n' << message_ << "\n\n"; }
  virtual int getType() const { return type_; }
  virtual const std::string& getMessage() const { return message_; }
  virtual const char* getMessageCString() const { return message_.c_str(); }

 private:
  std::string message_;
  int type_;
};

}  // namespace stk
