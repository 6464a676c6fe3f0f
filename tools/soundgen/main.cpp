// main.cpp: orvanta_soundgen <folder>: writes move.wav, destroy.wav, jump.wav and cantmove.wav there.
#include <cstdio>
#include <string>

#include "tools/soundgen/sound_synth.h"

// Takes each effect from synthesis through wave bytes to its own file and stops at the first
// failure, leaving earlier files in place; exit code 2 means wrong usage, 1 a failed write.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvanta_soundgen <folder>\n");
        return 2;
    }
    for (int32_t effect = 0; effect < SoundEffectCount; ++effect) {
        std::string path = std::string(argv[1]) + "/" + SoundEffectName(effect) + ".wav";
        std::vector<uint8_t> bytes = WaveFileBytes(SynthesizeSound(effect));
        // Binary mode keeps Windows from expanding 0x0A bytes in the samples; fopen creates no
        // folder, so it must exist.
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) {
            std::fprintf(stderr, "orvanta_soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
        size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
        // Buffered bytes may reach the disk only here, so a full disk can show up in this result
        // alone.
        int closed = std::fclose(file);
        if (written != bytes.size() || closed != 0) {
            std::fprintf(stderr, "orvanta_soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
