#pragma once
// A message claimed from a receiver port's byte stream: its format (the parser's name), id,
// talker and source texts, its raw bytes exactly as claimed and the count of separator bytes that
// preceded it. Reference counted; listeners keep one with AddRef.

#include <cstdint>
#include <string>
#include <vector>

namespace WQRM {

class IGnssMessage {
 public:
  virtual int AddRef() = 0;
  virtual int Release() = 0;
  // A new message with a copy of this one's texts, status, prefix length and bytes (count 0).
  virtual IGnssMessage* Clone() = 0;
  virtual bool GetStatus() = 0;
  // "BWX", "NMEA", "RTCM", "RTCM_3" or "CMR".
  virtual const char* GetFormat() = 0;
  virtual const char* GetId() = 0;
  virtual const char* GetTalker() = 0;
  // The data-stream parser's name; empty when it has none.
  virtual const char* GetSource() = 0;
  // Talker followed by id ("GPGGA"); a receiver frame has no talker, so just its id.
  virtual void GetFullId(std::string& out) = 0;
  virtual int GetDataSize() = 0;
  // Copies the first min(size, capacity) bytes.
  virtual void CopyData(void* destination, int capacity) = 0;
  virtual void GetData(std::vector<char>& out) = 0;
  // Never null: a message without bytes answers an empty text and size 0.
  virtual const char* GetDataPointer(int& size) = 0;
  virtual std::uint8_t GetPrefixLength() = 0;
  // A length of 0 or below keeps the previous bytes. The third argument is accepted and ignored.
  virtual void SetData(const char* bytes, int length, int reserved = 0) = 0;
  // Keeps the low 8 bits.
  virtual void SetPrefixLength(int value) = 0;

 protected:
  virtual ~IGnssMessage() = default;
};

inline void intrusive_ptr_add_ref(IGnssMessage* message) { message->AddRef(); }
inline void intrusive_ptr_release(IGnssMessage* message) { message->Release(); }

}  // namespace WQRM
