/*
 * Tests AudioEngine in three settings: over a recording backend that remembers what it was told to
 * play, through the process-wide current engine, and over the SDL device backend on its dummy
 * driver. In the fixture cases a sound name goes through a resolver lambda to a path, the engine
 * hands both to the recorder, and the checks read them back there. An empty path from the resolver
 * stands for a missing file. Log echo, the current engine and the driver variable are shared by
 * the whole process, so a case that changes one puts it back at its end.
 */
#include "engine/services/audio_engine.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/base/log.h"
#include "engine/services/device_audio_backend.h"
#include "engine/services/recording_audio_backend.h"
#include "engine/services/sdl_library.h"
#include "temp_dir.h"

namespace engine {
namespace {

using State = RecordingAudioBackend::State;

class AudioEngineTest : public ::testing::Test {
protected:
    AudioEngineTest() {
        auto backend = std::make_unique<RecordingAudioBackend>();
        // Taken before the move, because afterwards the engine owns the backend and this pointer
        // is the one way left to look into it.
        recorder = backend.get();
        // The map is read at each call, not copied: home.mp3 gives /pack/music/home.mp3, while
        // absent.mp3 is not found and gives an empty string.
        audio = std::make_unique<AudioEngine>(std::move(backend), [this](const std::string& name) {
            auto it = files.find(name);
            return it == files.end() ? std::string() : it->second;
        });
        Log::setEcho(false);
        // Starts each case from an empty log, so that checks on the exact number of lines are not
        // upset by earlier cases.
        Log::clear();
    }
    ~AudioEngineTest() override { Log::setEcho(true); }

    // Declared before audio, so it is destroyed after it: the engine's resolver reads this map
    // through the captured this.
    std::map<std::string, std::string> files{{"home.mp3", "/pack/music/home.mp3"},
                                             {"game.mp3", "/pack/music/game.mp3"},
                                             {"click.mp3", "/pack/music/click.mp3"},
                                             {"win.mp3", "/pack/music/win.mp3"}};
    RecordingAudioBackend* recorder = nullptr;
    std::unique_ptr<AudioEngine> audio;
};

TEST_F(AudioEngineTest, MusicPlaysFromTheStartPausesResumesAndStops) {
    audio->playBackgroundMusic("home.mp3");
    EXPECT_EQ(recorder->music().name, "home.mp3");
    EXPECT_EQ(recorder->music().path, "/pack/music/home.mp3");
    EXPECT_TRUE(recorder->music().loop);
    EXPECT_EQ(recorder->music().state, State::Playing);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());

    audio->pauseBackgroundMusic();
    EXPECT_EQ(recorder->music().state, State::Paused);
    audio->resumeBackgroundMusic();
    EXPECT_EQ(recorder->music().state, State::Playing);
    // The start counter tells a resume from a fresh start, which the Playing state alone cannot
    // do.
    EXPECT_EQ(recorder->music().starts, 1);

    // Playing the same track again restarts it: the caller decides whether to ask.
    audio->playBackgroundMusic("home.mp3");
    EXPECT_EQ(recorder->music().starts, 2);
    // Paused before the switch, to show that a new track plays even when the one before it was on
    // hold.
    audio->pauseBackgroundMusic();
    audio->playBackgroundMusic("game.mp3", false);
    EXPECT_EQ(recorder->music().name, "game.mp3");
    EXPECT_FALSE(recorder->music().loop);
    EXPECT_EQ(recorder->music().state, State::Playing);
    EXPECT_EQ(recorder->music().starts, 3);

    audio->stopBackgroundMusic();
    EXPECT_EQ(recorder->music().state, State::Stopped);
    audio->resumeBackgroundMusic();  // nothing paused: nothing resumes
    EXPECT_EQ(recorder->music().state, State::Stopped);
    // Stopping also forgets the track, so the name is empty and a later resume has nothing to go
    // on.
    EXPECT_EQ(audio->currentMusicName(), "");
}

TEST_F(AudioEngineTest, VolumeIsClamped) {
    // Each pair is the volume asked for and the one kept: 1.5 becomes 1.0, -0.2 becomes 0.0 and
    // 0.3 passes unchanged. Both the engine's own value and the one the backend received are
    // checked.
    for (auto [asked, kept] : {std::pair{0.3f, 0.3f}, {1.5f, 1.0f}, {-0.2f, 0.0f}}) {
        audio->setBackgroundMusicVolume(asked);
        EXPECT_FLOAT_EQ(audio->backgroundMusicVolume(), kept);
        EXPECT_FLOAT_EQ(recorder->music().volume, kept);
    }
}

TEST_F(AudioEngineTest, EffectsGetDistinctIdsAndKeepTheirParameters) {
    unsigned click = audio->playEffect("click.mp3");
    // After the name come loop, pitch, pan and gain, in the order the checks below read them back.
    unsigned win = audio->playEffect("win.mp3", true, 1.5f, -0.5f, 0.25f);
    EXPECT_NE(click, AudioEngine::kNoEffect);
    EXPECT_NE(win, AudioEngine::kNoEffect);
    EXPECT_NE(click, win);
    const auto* looping = recorder->effect(win);
    ASSERT_NE(looping, nullptr);
    EXPECT_EQ(looping->name, "win.mp3");
    EXPECT_TRUE(looping->parameters.loop);
    EXPECT_FLOAT_EQ(looping->parameters.pitch, 1.5f);
    EXPECT_FLOAT_EQ(looping->parameters.pan, -0.5f);
    EXPECT_FLOAT_EQ(looping->parameters.gain, 0.25f);
    EXPECT_FALSE(recorder->effect(click)->parameters.loop);

    audio->pauseAllEffects();
    EXPECT_EQ(recorder->effect(win)->state, State::Paused);
    EXPECT_EQ(recorder->effect(click)->state, State::Paused);
    // Stopped while paused, so that the resume that follows meets one paused and one stopped
    // effect.
    audio->stopEffect(click);
    audio->resumeAllEffects();
    EXPECT_EQ(recorder->effect(win)->state, State::Playing);
    EXPECT_EQ(recorder->effect(click)->state, State::Stopped);  // a stopped effect stays stopped

    // Unknown ids, the "no effect" id and the all-bits id stop nothing.
    for (unsigned id : {AudioEngine::kNoEffect, 9999u, ~0u}) audio->stopEffect(id);
    EXPECT_EQ(recorder->effect(win)->state, State::Playing);
    audio->stopAllEffects();
    // The recorder has to keep stopped effects on its list, since the entry for win is read here
    // after the stop.
    EXPECT_EQ(recorder->effect(win)->state, State::Stopped);
    EXPECT_EQ(recorder->effectCount("click.mp3"), 1);
}

TEST_F(AudioEngineTest, MissingFilesPlayNothingAndAreLoggedOnce) {
    audio->playBackgroundMusic("home.mp3");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(audio->playEffect("absent.mp3"), AudioEngine::kNoEffect);
    }
    // The fourth request for the same missing sound; preloading and playing share the single log
    // line counted below.
    audio->preloadEffect("absent.mp3");
    audio->playBackgroundMusic("absent-track.mp3");
    audio->playBackgroundMusic("absent-track.mp3");

    EXPECT_EQ(Log::count("missing asset: sound absent.mp3"), 1);
    EXPECT_EQ(Log::count("missing asset: music absent-track.mp3"), 1);
    EXPECT_TRUE(recorder->effects().empty());
    // A missing track silences the one before it.
    EXPECT_EQ(recorder->music().state, State::Stopped);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, PreloadReachesTheBackend) {
    audio->preloadBackgroundMusic("game.mp3");
    audio->preloadEffect("click.mp3");
    // Music and effects land in one list, in the order they were asked for.
    EXPECT_EQ(recorder->preloaded(), (std::vector<std::string>{"game.mp3", "click.mp3"}));
}

TEST(AudioEngineCurrent, DefaultIsSilentAndReplaceable) {
    Log::setEcho(false);
    EXPECT_EQ(AudioEngine::current().playEffect("x.mp3"), AudioEngine::kNoEffect);
    // There is no backend here, yet the resolver returns a path for every name, and the play below
    // must give a real id.
    AudioEngine mine(nullptr, [](const std::string& name) { return "/f/" + name; });
    AudioEngine::setCurrent(&mine);
    EXPECT_NE(AudioEngine::current().playEffect("x.mp3"), AudioEngine::kNoEffect);
    // The engine is a local, so the pointer to it is withdrawn before it goes out of scope.
    AudioEngine::setCurrent(nullptr);
    Log::setEcho(true);
}

// Writes a short 16-bit mono PCM WAV file.
void writeWav(const std::string& path, int samples) {
    std::ofstream out(path, std::ios::binary);
    // Copies the bytes as they lie in memory, which gives the little-endian numbers WAV expects on
    // a little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t rate = 22050, bytes = static_cast<std::uint32_t>(samples) * 2;
    out << "RIFF";
    // The RIFF size counts what follows this field: 36 bytes of header and the samples. For 22050
    // samples that is 36 + 44100 = 44136.
    u32(36 + bytes);
    out << "WAVEfmt ";
    // The format block: its length of 16 bytes, then PCM, one channel, the rate, bytes per second,
    // bytes per frame and bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(bytes);
    // A sawtooth that climbs from 0 to 19600 in steps of 400 and starts over every 50 samples, so
    // it repeats 441 times a second.
    for (int i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i % 50) * 400));
}

// The device backend on SDL's silent "dummy" driver: the real mixer code runs without hardware.
TEST(DeviceAudioBackend, PlaysStopsAndFallsBack) {
    Log::setEcho(false);
    // Set before the backend opens, as SDL picks its driver when audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::testing::TempDir dir;
    writeWav(dir.file("beep.wav"), 22050);
    std::ofstream(dir.file("broken.wav")) << "not a sound";

    auto device = DeviceAudioBackend::open();
    if (!device) GTEST_SKIP() << "SDL dummy audio driver unavailable";
    DeviceAudioBackend* raw = device.get();
    // The resolver gives a path whatever the name, so broken.wav gets as far as the decoder and
    // fails there, not as a missing file.
    AudioEngine audio(std::move(device), [&](const std::string& name) { return dir.file(name); });

    unsigned looping = audio.playEffect("beep.wav", true, 1.0f, 0.5f, 0.5f);
    unsigned once = audio.playEffect("beep.wav");
    ASSERT_NE(looping, AudioEngine::kNoEffect);
    EXPECT_GE(raw->channelOf(looping), 0);
    EXPECT_NE(raw->channelOf(looping), raw->channelOf(once));
    audio.stopEffect(looping);
    // A channel of -1 means that no channel belongs to this id any more.
    EXPECT_EQ(raw->channelOf(looping), -1);
    audio.stopEffect(12345);  // unknown: nothing happens

    Log::clear();
    EXPECT_EQ(audio.playEffect("broken.wav"), AudioEngine::kNoEffect);
    EXPECT_TRUE(Log::contains("cannot decode sound broken.wav"));
    // No checks follow these music calls; they only have to run through the mixer.
    audio.playBackgroundMusic("beep.wav");
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    audio.stopAllEffects();
    // Holds whether the one-second sound was cut off here or had already ended.
    EXPECT_EQ(raw->channelOf(once), -1);

    unsetenv("SDL_AUDIODRIVER");
    Log::setEcho(true);
}

// SDL keeps a little state until it is shut down as a whole; the test owns SDL here.
class SdlShutdown : public ::testing::Environment {
public:
    void TearDown() override {
        // The library may never have been loaded, and then there is nothing to quit.
        if (const SdlLibrary* sdl = sdlLibrary()) sdl->Quit();
    }
};
// A variable at namespace scope makes the registration run before main. GoogleTest takes ownership
// of the object, so nothing here deletes it.
const auto* const sdlShutdown = ::testing::AddGlobalTestEnvironment(new SdlShutdown);

TEST(DeviceAudioBackend, FactoryFallsBackToRecording) {
    auto backend = createAudioBackend(false);
    EXPECT_NE(dynamic_cast<RecordingAudioBackend*>(backend.get()), nullptr);
}

}  // namespace
}  // namespace engine
