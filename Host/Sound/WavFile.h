#pragma once
// 16-bit PCM WAV files, read and written through libsndfile. Files of other sample formats are
// converted to 16 bits when read.

#include <cstdint>
#include <string>
#include <vector>

namespace Sound {

struct WavData {
  int rate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;  // interleaved
  std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

// False with `error` set when the file cannot be read as a sound file.
bool ReadWav(const std::string& path, WavData& out, std::string& error);

// Writes a 16-bit PCM WAV file of the given format, appending block by block.
class WavWriter {
 public:
  WavWriter() = default;
  ~WavWriter();
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  bool Open(const std::string& path, int rate, int channels, std::string& error);
  bool Write(const std::int16_t* samples, std::size_t frames);
  // Completes the header; also done by the destructor.
  void Close();

 private:
  void* file_ = nullptr;
  int channels_ = 0;
};

}  // namespace Sound
