/*
 * Turns lists of tones into the bytes of a WAV file and holds the table of which tones make up
 * which sound. wavBytes first renders the tones to 16-bit samples, because the header in front of
 * them states their total size, and then appends header and samples through the little-endian
 * helpers. soundTable is plain data: it gives names and tones, and its result is meant to be fed
 * to wavBytes entry by entry.
 */
#include "sounds.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Low byte first, as RIFF wants it, whatever the byte order of the machine. Bits above the lowest
// 16 are dropped.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

// Low half first, so 0x12345678 comes out as 78 56 34 12.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// Copies exactly four characters without a terminator, so a tag must have at least four; "fmt " is
// padded with a space for that reason.
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Equal temperament counted from 440 Hz at step 0: twelve steps up double it to 880, twelve down
// halve it to 220.
float semitone(int steps) {
    return 440.0f * std::pow(2.0f, static_cast<float>(steps) / 12.0f);
}

}  // namespace

std::vector<std::uint8_t> wavBytes(const std::vector<Tone>& tones, int sampleRate) {
    std::vector<std::int16_t> samples;
    const float rate = static_cast<float>(sampleRate);
    for (const Tone& tone : tones) {
        const int count = static_cast<int>(tone.seconds * rate);
        // The ramp is a 200th of a second, or a quarter of the tone if that is shorter, so the two
        // ramps cannot overlap. Half a second at 22050 gives 11025 samples and min(2756, 110) =
        // 110. With fewer than four samples fade is 0 and neither branch below runs, so nothing is
        // divided by zero.
        const int fade = std::min(count / 4, sampleRate / 200);
        for (int i = 0; i < count; ++i) {
            float envelope = 1.0f;
            if (i < fade) envelope = static_cast<float>(i) / static_cast<float>(fade);
            if (i > count - fade)
                envelope = static_cast<float>(count - i) / static_cast<float>(fade);
            // Time restarts with each tone, so its sine begins at zero; the closing ramp hides the
            // cut wherever the wave happens to end. A silent tone still adds its samples, which
            // keeps the timing.
            const float t = static_cast<float>(i) / rate;
            const float wave =
                tone.frequency > 0 ? std::sin(2.0f * 3.14159265f * tone.frequency * t) : 0.0f;
            // The peak of 9000 stays well inside the 16-bit limit of 32767, so the cast cannot
            // overflow.
            samples.push_back(static_cast<std::int16_t>(wave * envelope * 9000.0f));
        }
    }
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    putTag(out, "RIFF");
    // The RIFF size leaves out the tag and the size field itself: 4 for "WAVE", 8 + 16 for the
    // format chunk and 8 for the data chunk's head make 36.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, then below it bytes per sample and bits per sample. One channel of two
    // bytes makes 44100, 2 and 16 at a rate of 22050; these must change together with the sample
    // format.
    put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    // The cast keeps the two's complement bits, so -1 is written as ff ff.
    for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
    return out;
}

std::vector<std::pair<std::string, std::vector<Tone>>> soundTable() {
    std::vector<std::pair<std::string, std::vector<Tone>>> table;
    // A sound of one note, given as a semitone step rather than in Hz.
    auto blip = [](int step, float seconds = 0.08f) {
        return std::vector<Tone>{{semitone(step), seconds}};
    };
    // Two short looping tunes.
    table.push_back({"home_music.mp3",
                     {{semitone(3), 0.25f},
                      {semitone(7), 0.25f},
                      {semitone(10), 0.25f},
                      {semitone(7), 0.25f},
                      {semitone(5), 0.5f},
                      {0, 0.5f}}});
    table.push_back({"game_music.mp3",
                     {{semitone(0), 0.2f},
                      {semitone(4), 0.2f},
                      {semitone(7), 0.2f},
                      {semitone(12), 0.2f},
                      {semitone(7), 0.2f},
                      {semitone(4), 0.2f},
                      {0, 0.4f}}});
    // Bare numbers in the table are frequencies in Hz, used here for low thuds below the range of
    // the notes.
    table.push_back({"bomb_explode.mp3", {{90, 0.12f}, {60, 0.12f}}});
    table.push_back({"bonus_time.mp3", {{semitone(7), 0.08f}, {semitone(12), 0.12f}}});
    table.push_back({"button_click.mp3", blip(15, 0.04f)});
    table.push_back({"collect_goods.mp3", {{semitone(9), 0.06f}, {semitone(14), 0.08f}}});
    table.push_back({"dial_effect.mp3", blip(5, 0.05f)});
    table.push_back({"dial_open.mp3", {{semitone(2), 0.06f}, {semitone(9), 0.06f}}});
    table.push_back({"dialog_close.mp3", blip(-2, 0.06f)});
    table.push_back({"fail_game.mp3", {{semitone(0), 0.15f}, {semitone(-5), 0.25f}}});
    table.push_back({"hammer_attack.mp3", {{120, 0.1f}}});
    table.push_back({"lightning.mp3", {{semitone(20), 0.05f}, {semitone(8), 0.1f}}});
    // link1 to link18 climb one semitone at a time, so link12 sounds at 880 Hz.
    for (int i = 1; i <= 18; ++i)
        table.push_back({"link" + std::to_string(i) + ".mp3", blip(i, 0.07f)});
    table.push_back({"monster_eliminate.mp3", blip(10, 0.05f)});
    table.push_back({"monster_release_skill.mp3", {{semitone(-3), 0.06f}, {semitone(9), 0.08f}}});
    table.push_back({"monster_upgrade.mp3", {{semitone(4), 0.06f}, {semitone(11), 0.08f}}});
    table.push_back({"open_new_level.mp3",
                     {{semitone(7), 0.08f}, {semitone(11), 0.08f}, {semitone(14), 0.1f}}});
    table.push_back({"progress_star.mp3", blip(19, 0.1f)});
    table.push_back({"props_rainbow.mp3", blip(12, 0.1f)});
    table.push_back({"purchase_success.mp3",
                     {{semitone(12), 0.08f}, {semitone(16), 0.08f}, {semitone(19), 0.12f}}});
    table.push_back({"score_appear.mp3", blip(17, 0.05f)});
    table.push_back({"stone_break.mp3", {{150, 0.08f}}});
    table.push_back({"target_dialog_hide.mp3", blip(2, 0.08f)});
    table.push_back({"target_dialog_show.mp3", blip(9, 0.08f)});
    table.push_back({"win_game_shoot.mp3", blip(14, 0.06f)});
    table.push_back({"win_popup_star1.mp3", blip(12, 0.1f)});
    table.push_back({"win_popup_star2.mp3", blip(16, 0.1f)});
    table.push_back({"win_popup_star3.mp3", blip(19, 0.12f)});
    table.push_back({"win_star_blink.mp3", blip(24, 0.06f)});
    return table;
}

}  // namespace assetgen
