#pragma once
// The stream listener that hands the bytes of the data mode to the port's current stream parser.

#include <mutex>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverConnection/Listeners.h"
#include "ReceiverData/Runtime/ReceiverStreamParser.h"

namespace WQRM {

class ParserFeed : public IStreamListener {
 public:
  void OnData(const char* data, int length) override {
    std::lock_guard<std::mutex> guard(lock_);
    if (parser_) parser_->Write(data, length);
  }
  void SetParser(boost::intrusive_ptr<ReceiverStreamParser> parser) {
    std::lock_guard<std::mutex> guard(lock_);
    parser_ = std::move(parser);
  }

 private:
  std::mutex lock_;
  boost::intrusive_ptr<ReceiverStreamParser> parser_;
};

}  // namespace WQRM
