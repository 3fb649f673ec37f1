#pragma once
// Music and sound effects as short generated tones. There is no MP3 encoder among our
// dependencies, so the files carry RIFF WAV content under the names the game uses; the audio
// backend recognises the format from the content.

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Tone {
    float frequency = 440;  // Hz; 0 is silence
    float seconds = 0.1f;
};

// 16-bit mono PCM WAV bytes of the tones played one after the other, with short fades.
std::vector<std::uint8_t> wavBytes(const std::vector<Tone>& tones, int sampleRate = 22050);

// The music and sound files of the game, by file name.
std::vector<std::pair<std::string, std::vector<Tone>>> soundTable();

}  // namespace assetgen
