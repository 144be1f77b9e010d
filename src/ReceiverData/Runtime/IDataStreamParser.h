#pragma once
// Control of one data-stream parser: its detectors, name, sink, worker and drop reporting.

class IDropListener;
class IParserOptions;
class IParsedMessageSink;
class IParserData;

class IDataStreamParser {
 public:
  virtual int AddRef() = 0;
  virtual int Release() = 0;
  // Adds a clone of the detector.
  virtual void AddDetector(IParserData* detector) = 0;
  virtual int GetDetectorCount() = 0;
  // Null for an index out of range.
  virtual const char* GetDetectorName(int index) = 0;
  virtual IParserData* GetDetector(int index) = 0;
  virtual void SetDetectorEnabled(int index, bool enabled) = 0;
  virtual bool IsDetectorEnabled(int index) = 0;
  virtual void ConfigureDetector(int index, IParserOptions* description) = 0;
  virtual void SetDetectorAcceptUnknownIds(int index, int value) = 0;
  // Gives the worker the process-wide parser priority.
  virtual void ApplyPriority() = 0;
  // Written as the source of every message this parser recognises.
  virtual void SetName(const char* name) = 0;
  // Not owned.
  virtual void SetSink(IParsedMessageSink* sink) = 0;
  virtual void Start() = 0;
  // No more input is coming: an incomplete message at the end is not waited for.
  virtual void FinishInput() = 0;
  // Returns when the worker has consumed everything it can, or has stopped.
  virtual void WaitIdle() = 0;
  // Ends the worker (waiting until it has ended) and empties the input.
  virtual void Stop() = 0;
  // Not owned; null allowed.
  virtual void SetDropCallback(IDropListener* listener) = 0;
  virtual int GetDroppedCount() = 0;

 protected:
  virtual ~IDataStreamParser() = default;
};
