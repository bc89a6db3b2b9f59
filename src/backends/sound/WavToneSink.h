#pragma once

#include <cstdint>
#include <string>

#include "backends/UniqueFd.h"
#include "services/ToneSink.h"

namespace il {

// Writes what would sound into a WAV file (16-bit mono PCM), so that the tones can be checked
// after a run. The header is brought up to date after every tone, so the file stays valid
// even if the process is killed.
class WavToneSink final : public ToneSink {
  public:
    static constexpr int SampleRate = 22050;
    // An idle stretch between two tones is written as at most this much silence, so that a
    // session left waiting at a menu does not fill the file with hours of nothing.
    static constexpr double LongestGapSeconds = 3;

    // Creates (or empties) the file; a RuntimeError with the host error's number when it
    // cannot be written.
    explicit WavToneSink(const std::string& path);
    ~WavToneSink() override;
    WavToneSink(const WavToneSink&) = delete;
    WavToneSink& operator=(const WavToneSink&) = delete;

    void play(double start, double frequency, double seconds) override;
    // Never throws: a failure to cut the file is raised by the next play().
    void stop(double at) noexcept override;

  private:
    // Sample index of a time on the clock's time line.
    std::int64_t sampleAt(double t) const;
    void append(double frequency, std::int64_t samples);
    void writeAt(std::int64_t offset, const void* data, std::size_t size);
    // 0, or the errno of the failure.
    int tryWriteAt(std::int64_t offset, const void* data, std::size_t size) noexcept;
    void updateHeader();
    int tryUpdateHeader() noexcept;
    [[noreturn]] void fail(int e) const;

    std::string path_;
    UniqueFd fd_;
    std::int64_t samples_ = 0; // samples in the data chunk
    double end_ = 0;           // time-line end of what is written
    double skipped_ = 0;       // idle time left out of the file
    int stopFailure_ = 0;      // errno of a failed stop, for the next play() to raise
};

} // namespace il
