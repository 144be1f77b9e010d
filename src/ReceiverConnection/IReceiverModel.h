#pragma once
// One port of the GNSS board as the rest of the program sees it: attaching the port, commands
// and their replies, parameters read and written and polled, decoded messages and epochs, raw
// bytes in and out, and the program's own "/mpar/" parameters. Reference counted; held through
// boost::intrusive_ptr. The second name of each pair is the one other parts of the program use
// for the same operation.

#include <memory>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverConnection/Listeners.h"
#include "ReceiverConnection/PortChannel.h"
#include "ReceiverData/Epochs/IEpoch.h"

class IDropListener;
class IParserData;

namespace WQRM {

class EpochAssembler;
class EpochDelimiters;
class IParameterListener;
class PortConnectionHolder;
using PortConnector = PortConnectionHolder;
class RcvCmdScriptParser;
class ReceiverFileManager;

struct PortDescriptor {
  int kind = 0;
  std::wstring name, type, settings;
};

class IReceiverModel {
 public:
  virtual int AddRef() = 0;
  virtual int Release() = 0;

  // The bytes read in the data mode since the last read (false while not connected).
  virtual bool Read(std::vector<char>& out, int timeoutMs) = 0;
  // True only when connected and every byte was written.
  virtual bool Write(const char* bytes, int length) = 0;
  bool Write(const std::vector<char>& bytes) { return !bytes.empty() && Write(bytes.data(), static_cast<int>(bytes.size())); }

  // A new tag and checksum; 1 when the whole line was written.
  virtual int SendCommand(const char* command) = 0;
  // The text unchanged; 1 when written.
  virtual int SendText(const char* text) = 0;
  int WriteRaw(const char* text) { return SendText(text); }
  virtual int ExecuteCommand(const char* command, std::string* reply, int timeoutMs) = 0;
  virtual int GetParameter(const char* path, std::string* reply, int timeoutMs) = 0;
  // Collecting wait: the first time-out, then the gap between parts.
  virtual int GetParameterEx(const char* path, std::string* reply, int firstTimeoutMs, int gapMs) = 0;
  virtual int SetParameter(const char* path, const char* value, int timeoutMs, std::string* reply) = 0;
  virtual bool ListPorts(int kind, std::vector<PortDescriptor>& out) = 0;

  virtual void Disconnect() = 0;
  void Close() { Disconnect(); }
  virtual bool IsConnected() = 0;
  virtual int GetPortKind() = 0;
  virtual void SetPort(PortHandle port) = 0;
  void AttachPort(PortHandle port) { SetPort(std::move(port)); }
  virtual PortHandle ReleasePort() = 0;
  virtual PortHandle GetPort() = 0;
  virtual int GetReadingMode() = 0;

  virtual void SubscribeParameter(const char* name, IParameterListener* listener, int periodMs) = 0;
  void PollParameter(const char* name, IParameterListener* listener, int periodMs) {
    SubscribeParameter(name, listener, periodMs);
  }
  virtual bool IsParameterSubscribed(const char* name) = 0;
  virtual void UnsubscribeParameterListener(IParameterListener* listener) = 0;
  void StopPolling(IParameterListener* listener) { UnsubscribeParameterListener(listener); }
  virtual void UnsubscribeParameter(const char* name, IParameterListener* listener) = 0;
  void StopPollingParameter(const char* name, IParameterListener* listener) { UnsubscribeParameter(name, listener); }

  virtual void AddWriteListener(IWriteListener* listener) = 0;
  virtual void RemoveWriteListener(IWriteListener* listener) = 0;
  void AddInputListener(IWriteListener* listener) { AddWriteListener(listener); }
  void RemoveInputListener(IWriteListener* listener) { RemoveWriteListener(listener); }
  virtual void AddStreamListener(IStreamListener* listener) = 0;
  virtual void RemoveStreamListener(IStreamListener* listener) = 0;
  void AddOutputListener(IStreamListener* listener) { AddStreamListener(listener); }
  void RemoveOutputListener(IStreamListener* listener) { RemoveStreamListener(listener); }
  // The bytes no stream parser recognises; null removes the listener. The listener stays for the
  // parser of every later port; 1 when a parser exists now (a port was attached once).
  virtual int SetDropCallback(IDropListener* listener) = 0;
  virtual int GetStatistic(int kind, int arg) = 0;

  virtual int Subscribe(IGnssMessageListener* listener, const char* format, const char* id) = 0;
  virtual void Unsubscribe(IGnssMessageListener* listener) = 0;
  virtual int RegisterEpochListener(IEpochListener* listener) = 0;
  virtual void UnregisterEpochListener(IEpochListener* listener) = 0;
  // A stream detector beyond the standard ones, kept for this port's parser and for the parser of
  // every port attached later, enabled (ReceiverLink::AddStreamDetector). 1 when kept.
  virtual int AddStreamDetector(IParserData* detector) = 0;
  // Switches a kept detector by its name; false when none of that name was added.
  virtual bool SetStreamDetectorEnabled(const char* name, bool enabled) = 0;

  virtual PortConnectionHolder* GetPortHolder() = 0;
  PortConnectionHolder* GetPortConnector() { return GetPortHolder(); }
  virtual EpochAssembler* GetEpochAssembler() = 0;
  virtual EpochDelimiters* GetEpochDelimiters() = 0;
  virtual RcvCmdScriptParser* GetScriptParser() = 0;
  virtual ReceiverFileManager* GetLogFiles() = 0;
  ReceiverFileManager* GetFileManager() { return GetLogFiles(); }
  virtual void SetModelParameter(const char* path, const char* value) = 0;

 protected:
  virtual ~IReceiverModel() = default;
};

inline void intrusive_ptr_add_ref(IReceiverModel* model) { model->AddRef(); }
inline void intrusive_ptr_release(IReceiverModel* model) { model->Release(); }

using ReceiverModelPtr = boost::intrusive_ptr<IReceiverModel>;

// A new model, not connected, with one reference held by `out`.
void CreateReceiverModel(ReceiverModelPtr& out);

}  // namespace WQRM
