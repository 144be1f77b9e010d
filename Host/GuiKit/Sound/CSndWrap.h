#pragma once
// The kit's sound wrapper. The program plays its sounds through the audio device, not through
// the kit: the wrapper is created at start-up and deleted at the end, and plays nothing.

class CSndWrap {
 public:
  static CSndWrap* GetInstance();
  static void DeleteInstance();

  CSndWrap(const CSndWrap&) = delete;
  CSndWrap& operator=(const CSndWrap&) = delete;
  virtual ~CSndWrap() = default;

 protected:
  CSndWrap() = default;
  // Takes ownership; the previous wrapper is deleted.
  static void SetInstance(CSndWrap* wrapper);
};

class CSndWrapWin : public CSndWrap {
 public:
  // Makes a wrapper the current one when there is none yet.
  static void CreateInstance();
};
