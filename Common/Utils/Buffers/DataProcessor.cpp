#include "Utils/Buffers/DataProcessor.h"

#include <boost/make_shared.hpp>

#include "Utils/Logging/Log.h"
#include "Utils/Time/Clock.h"

namespace Util {

int DataProcessor::OnNewData::OnData(const std::vector<unsigned char>& data) {
  buffer_->Put(data, kAppend);
  processor_->Start();
  return 0;
}

DataProcessor::DataProcessor(const std::string& name, bool start, std::size_t queueLimitBytes)
    : DataProcessor(name, start, boost::make_shared<BoundedSynchBuffer>(queueLimitBytes)) {}

DataProcessor::DataProcessor(const std::string& name, bool start,
                             const boost::shared_ptr<BoundedSynchBuffer>& queue)
    : AutoBuffer(queue, boost::make_shared<SimpleConsumer>(), "dp:" + name),
      queue_(queue),
      listener_(new OnNewData(queue.get(), this)),
      name_(name),
      clock_([] { return GetTimeMs(); }) {
  Consumer().AddListener(this);
  SetStep([this] {
    ScopedLock lock(*this);
    const int result = Consumer().Process();
    if (result == kChunkDelivered) ReportLosses();
    return result;
  });
  if (start) AutoBuffer::Start();
}

DataProcessor::~DataProcessor() { Stop(); }

void DataProcessor::Start() {
  if (!IsRunning()) AutoBuffer::Start();
}

void DataProcessor::ReportLosses() {
  const std::uint64_t dropped = GetDroppedBytes();
  if (dropped == reportedDropped_) return;
  const std::uint64_t now = clock_();
  if (reportedOnce_ && now - lastReportMs_ < kLogIntervalMs) return;
  Log("Data processor " + name_ + ": " + std::to_string(dropped - reportedDropped_) + " bytes dropped");
  reportedOnce_ = true;
  lastReportMs_ = now;
  reportedDropped_ = dropped;
}

}  // namespace Util
