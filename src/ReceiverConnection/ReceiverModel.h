/*
 * Gives callers one reference-counted object for a port, while the work is done by members that
 * lean on each other. Calls that need no conversion are forwarded inline, mostly to core_; those
 * with C strings or several steps are defined out of line. core_ works on state_, and the
 * parameter reader, script runner and file manager work on core_, so all of them share one link
 * and one set of settings. Some getters hand out pointers or references to the members themselves,
 * which are valid only while the model lives.
 */
#pragma once
// The model of one board port: it owns the port's state, connection, parameter reader, script
// runner, file manager and connector, and forwards every operation to one of them. Its epochs
// are bound to its own state, so an epoch of one port never carries another port's satellites.

#include <atomic>
#include <memory>

#include "ReceiverConnection/IReceiverModel.h"
#include "ReceiverConnection/PortConnectionHolder.h"
#include "ReceiverConnection/RcvCmdScriptParser.h"
#include "ReceiverConnection/RcvParamReader.h"
#include "ReceiverConnection/ReceiverLink.h"
#include "ReceiverConnection/ReceiverFileManager.h"
#include "ReceiverConnection/ReceiverModelState.h"

namespace WQRM {

// Release deletes the object, so a model that is counted must be created with new. One held as a
// plain local must never have its count brought down to zero.
class ReceiverModel : public IReceiverModel {
 public:
  // The clock is handed on to core_, so a caller can supply its own in place of the steady one.
  explicit ReceiverModel(std::shared_ptr<Util::IWaitClock> clock = Util::GetSteadyWaitClock());
  ~ReceiverModel() override;
  // Copying is ruled out because the parts are built on references to their siblings: a copied
  // reader would still refer to the link of the source model.
  ReceiverModel(const ReceiverModel&) = delete;
  ReceiverModel& operator=(const ReceiverModel&) = delete;

  // Returns the count after the increment. The counter is atomic, so holders on different threads
  // may add and release without a lock.
  int AddRef() override { return ++references_; }
  int Release() override;

  bool Read(std::vector<char>& out, int timeoutMs) override;
  using IReceiverModel::Write;
  // Overriding one Write hides the base class's other overloads of that name; the using
  // declaration above keeps them callable on this class.
  bool Write(const char* bytes, int length) override;
  int SendCommand(const char* command) override;
  int SendText(const char* text) override;
  int ExecuteCommand(const char* command, std::string* reply, int timeoutMs) override;
  int GetParameter(const char* path, std::string* reply, int timeoutMs) override;
  int GetParameterEx(const char* path, std::string* reply, int firstTimeoutMs, int gapMs) override;
  int SetParameter(const char* path, const char* value, int timeoutMs, std::string* reply) override;
  bool ListPorts(int kind, std::vector<PortDescriptor>& out) override;
  void Disconnect() override;
  bool IsConnected() override { return core_.IsConnected(); }
  int GetPortKind() override { return core_.GetPortKind(); }
  // The handle is taken by value and moved on, so the model keeps no copy of its own beside the
  // one given to core_.
  void SetPort(PortHandle port) override { core_.SetPort(std::move(port)); }
  PortHandle ReleasePort() override { return core_.ReleasePort(); }
  PortHandle GetPort() override { return core_.GetPort(); }
  int GetReadingMode() override { return core_.GetReadingMode(); }
  void SubscribeParameter(const char* name, IParameterListener* listener, int periodMs) override;
  bool IsParameterSubscribed(const char* name) override;
  void UnsubscribeParameterListener(IParameterListener* listener) override;
  void UnsubscribeParameter(const char* name, IParameterListener* listener) override;
  void AddWriteListener(IWriteListener* listener) override { core_.AddWriteListener(listener); }
  void RemoveWriteListener(IWriteListener* listener) override { core_.RemoveWriteListener(listener); }
  void AddStreamListener(IStreamListener* listener) override { core_.AddStreamListener(listener); }
  void RemoveStreamListener(IStreamListener* listener) override { core_.RemoveStreamListener(listener); }
  int SetDropCallback(IDropListener* listener) override;
  int GetStatistic(int kind, int arg) override { return core_.GetStatistic(kind, arg); }
  int Subscribe(IGnssMessageListener* listener, const char* format, const char* id) override;
  void Unsubscribe(IGnssMessageListener* listener) override { core_.Unsubscribe(listener); }
  int RegisterEpochListener(IEpochListener* listener) override { return core_.RegisterEpochListener(listener); }
  void UnregisterEpochListener(IEpochListener* listener) override { core_.UnregisterEpochListener(listener); }
  int AddStreamDetector(IParserData* detector) override { return core_.AddStreamDetector(detector); }
  bool SetStreamDetectorEnabled(const char* name, bool enabled) override {
    return core_.SetStreamDetectorEnabled(name, enabled);
  }
  // Points into this model: the caller must not delete it and must hold a reference to the model
  // while using it. The same goes for the script parser and the file manager below.
  PortConnectionHolder* GetPortHolder() override { return &connector_; }
  EpochAssembler* GetEpochAssembler() override { return core_.GetEpochAssembler(); }
  EpochDelimiters* GetEpochDelimiters() override { return core_.GetEpochDelimiters(); }
  RcvCmdScriptParser* GetScriptParser() override { return &scripts_; }
  ReceiverFileManager* GetLogFiles() override { return &files_; }
  void SetModelParameter(const char* path, const char* value) override;

  // These two are not part of the interface; they give code that knows the concrete class direct
  // access to the settings and the link.
  ReceiverModelState& GetState() { return state_; }
  ReceiverLink& GetConnection() { return core_; }

 private:
  // Zero means that nobody holds the model yet. The first AddRef makes it 1, and the Release that
  // brings it back to zero deletes it.
  std::atomic<int> references_{0};
  // Built in this order and taken apart in the reverse one.
  ReceiverModelState state_;
  // Declared after state_, which it refers to, and before the three parts that refer to it. Moving
  // it would let a part be built on, or outlive, an object that does not exist.
  ReceiverLink core_;
  RcvParamReader parameters_;
  RcvCmdScriptParser scripts_;
  ReceiverFileManager files_;
  // Built last without arguments, and so the first to be destroyed, while the link and the state
  // still exist.
  PortConnectionHolder connector_;
};

}  // namespace WQRM
