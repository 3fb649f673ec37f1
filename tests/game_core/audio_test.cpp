// Music and sound effects under the two stored switches, as seen by the recording backend.

#include <string>
#include <vector>

#include "game/core/manager.h"
#include "game/core/resource_names.h"
#include "manager_fixture.h"

namespace game_core_test {
namespace {

using State = engine::RecordingAudioBackend::State;
using AudioTest = ManagerTest;

// The id returned when no sound is started: -1 seen as a 32-bit unsigned number.
constexpr unsigned int kNotPlayed = 0xffffffffu;

// One step of the music script and what the backend's track looks like after it.
struct MusicStep {
    // Declares the enum and the member kind together. The switch steps ignore music, so the table
    // gives them an empty {} there.
    enum Kind { play, switchOn, switchOff } kind;
    QXMusic music = QXMusic::homeMusic;
    // The name the backend holds, which can differ from the Manager's current track while music is
    // off.
    std::string expectName;
    State expectState;
    // Counted from the beginning of the script, not per step, so a step that starts nothing
    // repeats the previous number.
    int expectStarts;
};

struct MusicScript {
    const char* name;
    bool musicOnAtStart;
    std::vector<MusicStep> steps;
};

// Asking for the current track again leaves the starts at 1, while switching on restarts it even
// if it is already playing, from 2 to 3 in the third script. In the last one, the request made
// while music is off leaves the paused home track and its single start alone, and the next
// switch-on starts the game track as number 2.
const std::vector<MusicScript> kMusicScripts{
    {"a track asked for while music is off starts when music is switched on",
     false,
     {{MusicStep::play, QXMusic::gameMusic, "", State::Stopped, 0},
      {MusicStep::switchOn, {}, "game_music.mp3", State::Playing, 1}}},
    {"the current track asked for again is not restarted",
     true,
     {{MusicStep::play, QXMusic::homeMusic, "home_music.mp3", State::Playing, 1},
      {MusicStep::play, QXMusic::homeMusic, "home_music.mp3", State::Playing, 1},
      {MusicStep::play, QXMusic::gameMusic, "game_music.mp3", State::Playing, 2}}},
    {"background pauses, foreground restarts the current track from its beginning",
     true,
     {{MusicStep::play, QXMusic::homeMusic, "home_music.mp3", State::Playing, 1},
      {MusicStep::switchOff, {}, "home_music.mp3", State::Paused, 1},
      {MusicStep::switchOn, {}, "home_music.mp3", State::Playing, 2},
      {MusicStep::switchOn, {}, "home_music.mp3", State::Playing, 3}}},
    {"switching on before any track plays nothing",
     true,
     {{MusicStep::switchOn, {}, "", State::Stopped, 0}}},
    {"a track change while music is off is remembered, not played",
     true,
     {{MusicStep::play, QXMusic::homeMusic, "home_music.mp3", State::Playing, 1},
      {MusicStep::switchOff, {}, "home_music.mp3", State::Paused, 1},
      {MusicStep::play, QXMusic::gameMusic, "home_music.mp3", State::Paused, 1},
      {MusicStep::switchOn, {}, "game_music.mp3", State::Playing, 2}}},
};

TEST_F(AudioTest, MusicFollowsTheSwitchAndTheCurrentTrack) {
    for (const MusicScript& script : kMusicScripts) {
        SCOPED_TRACE(script.name);
        // Scripts share one Manager and one backend, so both are reset before each. The switch is
        // then written straight to the store, because setOpenMusic would itself act on the music
        // and could disturb the count of starts.
        Manager::resetRunState();
        audioBackend().clear();
        store().setBool("__open__music__key", script.musicOnAtStart);
        for (std::size_t i = 0; i < script.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            const MusicStep& step = script.steps[i];
            switch (step.kind) {
                case MusicStep::play:
                    Manager::playMusic(step.music);
                    // Checked after every request, also with music off: the Manager records the
                    // track even when the backend does not start it, and a later switch-on relies
                    // on that.
                    EXPECT_EQ(Manager::getCurrentMusicFile(),
                              musicFileNames[static_cast<std::size_t>(step.music)]);
                    break;
                case MusicStep::switchOn:
                    Manager::setOpenMusic(true);
                    // The default is the opposite of the expected value, so a key that was not
                    // written fails the check. The other switch checks do the same.
                    EXPECT_TRUE(store().getBool("__open__music__key", false));
                    break;
                case MusicStep::switchOff:
                    Manager::setOpenMusic(false);
                    EXPECT_FALSE(store().getBool("__open__music__key", true));
                    break;
            }
            const auto& music = audioBackend().music();
            EXPECT_EQ(music.name, step.expectName);
            EXPECT_EQ(music.state, step.expectState);
            EXPECT_EQ(music.starts, step.expectStarts);
            // Before the first start the backend has no track whose loop setting could be checked.
            if (music.starts > 0) {
                EXPECT_TRUE(music.loop);
            }
        }
    }
}

TEST_F(AudioTest, SoundEffectPlaysItsTableFileWithPlainParameters) {
    const unsigned int id = Manager::playSoundEffect(QXSoundEffect::buttonClick);
    // This overload takes a plain index into the sound table instead of an enum value, here
    // together with looping.
    const unsigned int linkId = Manager::playSoundEffect(19, true);  // a chain of ten
    const auto* click = audioBackend().effect(id);
    const auto* link = audioBackend().effect(linkId);
    // Both lookups give pointers, so the test has to stop here if either id is unknown, before
    // they are read.
    ASSERT_NE(click, nullptr);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(click->name, soundEffectFileNames[2]);
    EXPECT_FALSE(click->parameters.loop);
    EXPECT_EQ(click->parameters.pitch, 1.0f);
    EXPECT_EQ(click->parameters.pan, 0.0f);
    EXPECT_EQ(click->parameters.gain, 1.0f);
    EXPECT_EQ(link->name, "link10.mp3");
    EXPECT_TRUE(link->parameters.loop);

    Manager::stopSoundEffect(linkId);
    // A stopped effect stays in the backend's record with a new state, so its id can still be
    // looked up.
    EXPECT_EQ(audioBackend().effect(linkId)->state, State::Stopped);
    Manager::stopSoundEffect(kNotPlayed);  // no such effect: nothing happens
    // The click still counts as playing, which shows that neither stop call touched a sound other
    // than the one named.
    EXPECT_EQ(audioBackend().effect(id)->state, State::Playing);
}

TEST_F(AudioTest, SoundsOffPlayNothingAndAnswerMinusOne) {
    Manager::setOpenSoundEffect(false);
    EXPECT_FALSE(store().getBool("__open__sound__effect__key", true));
    // Covers both overloads, by enum value and by index, each with and without looping. The empty
    // effect list then shows that nothing was started silently either.
    EXPECT_EQ(Manager::playSoundEffect(QXSoundEffect::dialogClose), kNotPlayed);
    EXPECT_EQ(Manager::playSoundEffect(QXSoundEffect::winStarBlink, true), kNotPlayed);
    EXPECT_EQ(Manager::playSoundEffect(12), kNotPlayed);
    EXPECT_EQ(Manager::playSoundEffect(12, true), kNotPlayed);
    EXPECT_TRUE(audioBackend().effects().empty());

    // Nothing was queued: switching sounds on plays none of them.
    Manager::setOpenSoundEffect(true);
    EXPECT_TRUE(audioBackend().effects().empty());
}

TEST_F(AudioTest, SoundSwitchPausesAndResumesALoopingSound) {
    // Started while sounds are on, unlike the refused calls above. Switching off pauses it instead
    // of stopping it, so the same id is valid when it resumes.
    const unsigned int id = Manager::playSoundEffect(QXSoundEffect::winStarBlink, true);
    Manager::setOpenSoundEffect(false);
    EXPECT_EQ(audioBackend().effect(id)->state, State::Paused);
    Manager::setOpenSoundEffect(true);
    EXPECT_EQ(audioBackend().effect(id)->state, State::Playing);
    EXPECT_TRUE(store().getBool("__open__sound__effect__key", false));
}

TEST_F(AudioTest, IndexOutsideTheSoundTablePlaysNothing) {
    // One index past the end of the table and one before its start. Both get the same answer as a
    // sound that is switched off, though the switch plays no part here.
    EXPECT_EQ(Manager::playSoundEffect(44), kNotPlayed);
    EXPECT_EQ(Manager::playSoundEffect(-1), kNotPlayed);
    EXPECT_TRUE(audioBackend().effects().empty());
}

TEST_F(AudioTest, MusicVolumeReachesTheBackend) {
    // No track is started in this test, so the volume has to reach the backend without one. The
    // second call shows that the value replaces the old one: 1.0 after 0.3 gives 1.0, not 0.3.
    Manager::setBackgroundMusicVolume(0.3f);
    EXPECT_FLOAT_EQ(audioBackend().music().volume, 0.3f);
    Manager::setBackgroundMusicVolume(1.0f);
    EXPECT_FLOAT_EQ(audioBackend().music().volume, 1.0f);
}

}  // namespace
}  // namespace game_core_test
