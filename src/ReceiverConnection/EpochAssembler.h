#pragma once
// Collects the decoded messages of one epoch into a raw epoch and hands each complete epoch to the
// epoch listeners. The ids that open and close an epoch are set through its EpochDelimiters face
// (the output configuration sets "~~" and "::" for the standard message set). Epochs come from the
// process-wide epoch pool and are bound to the port's own epoch source.

#include <mutex>
#include <string>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverConnection/ListenerSet.h"
#include "ReceiverData/Epochs/Epoch.h"
#include "ReceiverData/Epochs/IEpoch.h"
#include "ReceiverData/Messages/IGnssMessage.h"

namespace WQRM {

class EpochSource;

class EpochDelimiters {
 public:
  virtual void SetEpochStart(const std::string& format, const std::string& id) = 0;
  virtual void SetEpochEnd(const std::string& format, const std::string& id) = 0;

 protected:
  virtual ~EpochDelimiters() = default;
};

class EpochAssembler : public EpochDelimiters {
 public:
  explicit EpochAssembler(EpochSource* source);
  ~EpochAssembler() override = default;
  EpochAssembler(const EpochAssembler&) = delete;
  EpochAssembler& operator=(const EpochAssembler&) = delete;

  void SetEpochStart(const std::string& format, const std::string& id) override;
  void SetEpochEnd(const std::string& format, const std::string& id) override;

  // Every decoded message of the port, after its subscribers had it. Only the ids decide.
  void OnMessage(const boost::intrusive_ptr<IGnssMessage>& message);

  void AddEpochListener(IEpochListener* listener) { listeners_.Add(listener); }
  void RemoveEpochListener(IEpochListener* listener) { listeners_.Remove(listener); }
  bool HasEpochListeners() const { return !listeners_.IsEmpty(); }
  // Messages held by the epoch being filled.
  int GetPendingMessageCount();

 private:
  boost::intrusive_ptr<Epoch> FreshEpoch();

  EpochSource* source_;
  ListenerSet<IEpochListener> listeners_;
  std::mutex lock_;  // delimiters and the epoch being filled
  std::string startFormat_, startId_, endFormat_, endId_;
  boost::intrusive_ptr<Epoch> current_;
};

}  // namespace WQRM
