// Lists the tones of a 16-bit mono PCM WAV file, one a line: "frequency seconds". A tone is a
// run of sound between stretches of silence (all-zero samples); its frequency comes from the
// number of sign changes over the run.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::uint32_t le32(const unsigned char* p) {
    auto byte = [p](int i) { return static_cast<std::uint32_t>(p[i]); };
    return byte(0) | (byte(1) << 8) | (byte(2) << 16) | (byte(3) << 24);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wav_tones FILE.wav\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        std::fprintf(stderr, "wav_tones: not a WAV file\n");
        return 1;
    }
    std::uint32_t rate = 0;
    std::size_t at = 12;
    std::vector<std::int16_t> samples;
    while (at + 8 <= bytes.size()) {
        std::uint32_t size = le32(&bytes[at + 4]);
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && at + 16 <= bytes.size()) {
            rate = le32(&bytes[at + 12]);
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            std::size_t end = std::min(bytes.size(), at + 8 + static_cast<std::size_t>(size));
            for (std::size_t i = at + 8; i + 1 < end; i += 2) {
                samples.push_back(static_cast<std::int16_t>(bytes[i] | (bytes[i + 1] << 8)));
            }
        }
        at += 8 + size + (size & 1);
    }
    if (rate == 0) {
        std::fprintf(stderr, "wav_tones: no format chunk\n");
        return 1;
    }
    // Silence shorter than a millisecond is part of a tone (a square wave's edges).
    const std::size_t minGap = rate / 1000;
    std::size_t i = 0;
    while (i < samples.size()) {
        while (i < samples.size() && samples[i] == 0) {
            ++i;
        }
        if (i == samples.size()) {
            break;
        }
        std::size_t start = i;
        std::size_t lastSound = i;
        int changes = 0;
        int sign = samples[i] > 0 ? 1 : -1;
        while (i < samples.size() && i - lastSound <= minGap) {
            if (samples[i] != 0) {
                int s = samples[i] > 0 ? 1 : -1;
                if (s != sign) {
                    ++changes;
                    sign = s;
                }
                lastSound = i;
            }
            ++i;
        }
        double seconds = static_cast<double>(lastSound + 1 - start) / rate;
        std::printf("%.1f %.3f\n", changes / 2.0 / seconds, seconds);
    }
    return 0;
}
