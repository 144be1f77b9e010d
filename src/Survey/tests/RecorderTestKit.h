/*
 * Starts, stops and raw commands land in public vectors in call order, while public fields set the
 * answers to starts and to the memory and file queries. A test sets the fields, runs the code
 * under test and then reads the vectors.
 */
#pragma once
// A receiver-side data recorder that notes every call, answers the memory reads from fields, and
// (for the card) can write the file it was asked for.

#include <fstream>
#include <string>
#include <vector>

#include "Survey/SurveyPorts.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

namespace SurveyTest {

class FakeDataRecorder : public SURVEY::IDataRecorder {
 public:
  struct Start {
    int medium;
    std::wstring name;
    double period;
    int rotation;
    std::vector<std::string> marks;
  };
  bool StartDataRecording(int medium, const std::wstring& name, double period, int rotation,
                          const std::vector<std::string>& marks) override {
    starts.push_back({medium, name, period, rotation, marks});
    // The start is noted before it is answered, so refused starts are in the list too. Any medium
    // other than kInternalMemory is answered by acceptCard.
    return medium == kInternalMemory ? acceptInternal : acceptCard;
  }
  void StopDataRecording(int medium, const std::wstring& name) override {
    stops.push_back(std::to_string(medium) + ":" + Util::WideToUtf8(name));
  }
  bool SendRawCommand(const std::string& line) override {
    lines.push_back(line);
    return true;
  }
  bool GetMemoryInfo(long long& size, long long& free) override {
    // Both outputs are filled even when memoryReadable makes the call fail.
    size = 1 << 30;
    free = memoryFree;
    return memoryReadable;
  }
  int GetFileCount() override { return files; }
  int GetMaxFiles() override { return maxFiles; }

  std::vector<Start> starts;
  std::vector<std::string> stops;
  std::vector<std::string> lines;
  bool acceptInternal = true, acceptCard = true, memoryReadable = true;
  long long memoryFree = 1 << 28;
  int files = 3, maxFiles = 512;
};

}  // namespace SurveyTest
