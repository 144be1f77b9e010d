#pragma once
// The object that creates data-stream parsers, counting how many it made (the clone limit is
// checked against that count).

class IParserOwner {
 public:
  virtual ~IParserOwner() = default;
  virtual int GetParserCount() = 0;
  virtual void CountParser() = 0;
};
