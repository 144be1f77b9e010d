#include "Sound/WavFile.h"

#include <sndfile.h>

namespace Sound {

bool ReadWav(const std::string& path, WavData& out, std::string& error) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    error = "cannot read " + path + ": " + sf_strerror(nullptr);
    return false;
  }
  if (info.channels <= 0 || info.samplerate <= 0 || info.frames < 0) {
    sf_close(file);
    error = "no sound in " + path;
    return false;
  }
  out.rate = info.samplerate;
  out.channels = info.channels;
  out.samples.assign(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels), 0);
  const sf_count_t read = sf_readf_short(file, out.samples.data(), info.frames);
  out.samples.resize(static_cast<std::size_t>(read < 0 ? 0 : read) * static_cast<std::size_t>(info.channels));
  sf_close(file);
  return true;
}

WavWriter::~WavWriter() { Close(); }

bool WavWriter::Open(const std::string& path, int rate, int channels, std::string& error) {
  Close();
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) {
    error = "cannot write " + path + ": " + sf_strerror(nullptr);
    return false;
  }
  file_ = file;
  channels_ = channels;
  return true;
}

bool WavWriter::Write(const std::int16_t* samples, std::size_t frames) {
  if (!file_) return false;
  const auto count = static_cast<sf_count_t>(frames);
  return sf_writef_short(static_cast<SNDFILE*>(file_), samples, count) == count;
}

void WavWriter::Close() {
  if (file_) sf_close(static_cast<SNDFILE*>(file_));
  file_ = nullptr;
}

}  // namespace Sound
