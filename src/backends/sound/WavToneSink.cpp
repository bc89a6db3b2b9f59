/*
 * Renders square tones as 16-bit samples into a WAV file, placing each by its start time. play()
 * first raises any failure kept by stop(), shortens a long idle gap, pads what remains with
 * silence, appends the tone and rewrites the header. stop() shortens the file instead and keeps
 * its error for later. Both turn times into sample positions through sampleAt() and share
 * samples_, which gives the next write offset as well as the data size in the header.
 */
#include "backends/sound/WavToneSink.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>
#include <vector>

#include "backends/sound/SquareTone.h"
#include "services/Errors.h"

namespace il {

namespace {

constexpr std::int64_t HeaderBytes = 44;
constexpr int BytesPerSample = 2;

// Stores the low byte first, as WAV requires, whatever the host's byte order: 0x1234 becomes 34
// 12.
void putU16(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

void putU32(std::uint8_t* p, std::uint32_t v) {
    putU16(p, v & 0xFFFF);
    putU16(p + 2, v >> 16);
}

std::array<std::uint8_t, HeaderBytes> header(std::uint32_t dataBytes) {
    std::array<std::uint8_t, HeaderBytes> h{};
    auto tag = [&](std::size_t at, const char(&text)[5]) {
        for (std::size_t i = 0; i < 4; ++i) {
            h[at + i] = static_cast<std::uint8_t>(text[i]);
        }
    };
    tag(0, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes: with 4 bytes
    // of data it is 40 and the file is 48 bytes long.
    putU32(&h[4], 36 + dataBytes);
    tag(8, "WAVE");
    tag(12, "fmt ");
    putU32(&h[16], 16);
    putU16(&h[20], 1); // PCM
    putU16(&h[22], 1); // mono
    putU32(&h[24], WavToneSink::SampleRate);
    putU32(&h[28], WavToneSink::SampleRate * BytesPerSample);
    putU16(&h[32], BytesPerSample);
    putU16(&h[34], 8 * BytesPerSample);
    tag(36, "data");
    putU32(&h[40], dataBytes);
    return h;
}

} // namespace

WavToneSink::WavToneSink(const std::string& path) : path_(path) {
    fd_.reset(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd_) {
        fail(errno);
    }
    // Written at once, so that a run without tones still leaves a valid, empty WAV file.
    updateHeader();
}

WavToneSink::~WavToneSink() = default;

void WavToneSink::fail(int e) const {
    throw RuntimeError(errorNumberFromErrno(e), "cannot write the sound file " + path_);
}

std::int64_t WavToneSink::sampleAt(double t) const {
    return samplesFor(t - skipped_, SampleRate);
}

int WavToneSink::tryWriteAt(std::int64_t offset, const void* data, std::size_t size) noexcept {
    const auto* p = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        // The explicit offset lets the header be rewritten at 0 without disturbing where samples
        // go. A short write continues from the first byte not yet written.
        ssize_t n = ::pwrite(fd_.get(), p, size, offset);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        p += n;
        offset += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

void WavToneSink::writeAt(std::int64_t offset, const void* data, std::size_t size) {
    if (int e = tryWriteAt(offset, data, size)) {
        fail(e);
    }
}

int WavToneSink::tryUpdateHeader() noexcept {
    auto h = header(static_cast<std::uint32_t>(samples_ * BytesPerSample));
    return tryWriteAt(0, h.data(), h.size());
}

void WavToneSink::updateHeader() {
    if (int e = tryUpdateHeader()) {
        fail(e);
    }
}

void WavToneSink::append(double frequency, std::int64_t samples) {
    SquareTone tone(SampleRate, frequency, samples);
    std::vector<std::int16_t> block(4096);
    while (!tone.finished()) {
        std::size_t n = tone.render(block);
        std::vector<std::uint8_t> bytes(n * BytesPerSample);
        for (std::size_t i = 0; i < n; ++i) {
            auto v = static_cast<std::uint16_t>(block[i]);
            putU16(&bytes[i * BytesPerSample], v);
        }
        writeAt(HeaderBytes + samples_ * BytesPerSample, bytes.data(), bytes.size());
        // Counted only after the block is written, so a failed write leaves samples_ at the last
        // complete block.
        samples_ += static_cast<std::int64_t>(n);
    }
}

void WavToneSink::play(double start, double frequency, double seconds) {
    if (int e = std::exchange(stopFailure_, 0)) {
        fail(e);
    }
    if (start - end_ > LongestGapSeconds) {
        // With end_ at 2 and start at 10, the gap of 8 seconds adds 5 to skipped_, so the tone
        // lands 3 seconds after the previous one.
        skipped_ += start - end_ - LongestGapSeconds;
    }
    // Positions come from the time line, not from summed lengths, so rounding never drifts.
    std::int64_t from = sampleAt(start);
    if (from > samples_) {
        append(0, from - samples_);
    }
    std::int64_t to = sampleAt(start + seconds);
    // A tone starting before the end of the written data loses its overlapping beginning and still
    // ends on time.
    append(frequency, to - std::max(from, samples_));
    end_ = start + seconds;
    // Once the header is written the kernel has the whole tone: a killed process leaves a
    // valid file.
    updateHeader();
}

void WavToneSink::stop(double at) noexcept {
    std::int64_t cut = std::max<std::int64_t>(sampleAt(at), 0);
    if (cut >= samples_) {
        return;
    }
    // Moved back before the file is cut, so even if that fails the next tone overwrites the
    // unwanted samples.
    samples_ = cut;
    end_ = at;
    // A stop comes from the tidy-up at a hand-over as well, where nothing may be thrown: a
    // failure is kept and reported by the next tone.
    if (::ftruncate(fd_.get(), HeaderBytes + samples_ * BytesPerSample) != 0) {
        stopFailure_ = errno;
    } else if (int e = tryUpdateHeader()) {
        stopFailure_ = e;
    }
}

} // namespace il
