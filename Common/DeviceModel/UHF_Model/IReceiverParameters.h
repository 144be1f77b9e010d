#pragma once
// The part of the GNSS board's receiver model the Korda models (the GSM modem and the
// communication board through the receiver) need: one parameter read ("print") and one write
// ("set"), each with a time-out, reference counted like the receiver model. The program hands in
// an adapter over its receiver model.

#include <string>

#include <boost/intrusive_ptr.hpp>

class IReceiverParameters {
 public:
  virtual int AddRef() = 0;
  virtual int Release() = 0;
  // The value text of the reply in `out`; false on time-out or error.
  virtual bool GetParameter(const std::string& path, std::string& out, int timeoutMs) = 0;
  virtual bool SetParameter(const std::string& path, const std::string& value, int timeoutMs) = 0;

 protected:
  virtual ~IReceiverParameters() = default;
};

inline void intrusive_ptr_add_ref(IReceiverParameters* model) { model->AddRef(); }
inline void intrusive_ptr_release(IReceiverParameters* model) { model->Release(); }

using ReceiverParametersPtr = boost::intrusive_ptr<IReceiverParameters>;
