/*
 * Checks how a mixer moves its group volumes from one snapshot to another. The mixer starts in the
 * snapshot added first; a transition sets a new target and begins at the volumes of that moment,
 * and Update, called here by hand with seconds, moves them on in a straight line. Most tests share
 * one small setup of two groups and two snapshots, with volumes chosen so that the steps are easy
 * to work out.
 */
#include "engine/audio/AudioMixer.h"

#include "base/Exceptions.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct MenuAndGameplay {
    AudioMixer mixer { "Master", { "Music", "Effects" } };
    // Both snapshots are held by reference, and this one is used after the next is added, so the
    // mixer must not move its snapshots when it gains another.
    const AudioMixerSnapshot& menu = mixer.AddSnapshot("OnMenu", { { "Music", 0.2F }, { "Effects", 1.0F } });
    const AudioMixerSnapshot& gameplay = mixer.AddSnapshot("OnGameplay", { { "Music", 1.0F }, { "Effects", 0.6F } });

    float Music() const { return mixer.FindGroup("Music")->Volume(); }
    float Effects() const { return mixer.FindGroup("Effects")->Volume(); }
};

} // namespace

TEST(AudioMixer, StartsInTheFirstSnapshot)
{
    MenuAndGameplay m;
    EXPECT_EQ(m.mixer.Target(), &m.menu);
    EXPECT_FALSE(m.mixer.IsTransitioning());
    EXPECT_FLOAT_EQ(m.Music(), 0.2F);
    EXPECT_EQ(m.mixer.FindSnapshot("OnGameplay"), &m.gameplay);
    EXPECT_EQ(m.mixer.FindSnapshot("Missing"), nullptr);
}

TEST(AudioMixer, TransitionBlendsVolumesOverTime)
{
    MenuAndGameplay m;
    m.gameplay.TransitionTo(2.0);
    EXPECT_TRUE(m.mixer.IsTransitioning());
    EXPECT_FLOAT_EQ(m.Music(), 0.2F) << "nothing moves before time passes";
    m.mixer.Update(0.5);
    // A quarter of the 2 s has passed: 0.2 + 0.8 * 0.25 is 0.4, and Effects falls from 1.0 by 0.4
    // * 0.25 to 0.9.
    EXPECT_FLOAT_EQ(m.Music(), 0.4F);
    EXPECT_FLOAT_EQ(m.Effects(), 0.9F);
    m.mixer.Update(1.5);
    EXPECT_FALSE(m.mixer.IsTransitioning());
    EXPECT_FLOAT_EQ(m.Music(), 1.0F);
    EXPECT_FLOAT_EQ(m.Effects(), 0.6F);
    // Time beyond the end must not carry the volumes past their target.
    m.mixer.Update(10.0);
    EXPECT_FLOAT_EQ(m.Music(), 1.0F);
}

TEST(AudioMixer, TheLaterRequestWinsAndStartsFromTheCurrentBlend)
{
    MenuAndGameplay m;
    // Entering gameplay: a slow request away from the menu, then a quick one to gameplay.
    m.menu.TransitionTo(15.0);
    m.gameplay.TransitionTo(0.46875);
    EXPECT_EQ(m.mixer.Target(), &m.gameplay);
    // The 15 s request was replaced and not queued, so the target is reached in the time of the
    // second request alone.
    m.mixer.Update(0.46875);
    EXPECT_FLOAT_EQ(m.Music(), 1.0F);

    // Half-way back to the menu, a new request starts from the half-way volumes.
    m.menu.TransitionTo(1.0);
    m.mixer.Update(0.5);
    EXPECT_FLOAT_EQ(m.Music(), 0.6F);
    m.gameplay.TransitionTo(1.0);
    m.mixer.Update(0.5);
    // From 0.6, half of the remaining 0.4 gives 0.8. Starting from the menu's own 0.2 would have
    // given 0.6.
    EXPECT_FLOAT_EQ(m.Music(), 0.8F);
}

TEST(AudioMixer, ZeroTimeAppliesAtOnce)
{
    MenuAndGameplay m;
    // No Update follows: the volumes are set inside this call.
    m.gameplay.TransitionTo(0.0);
    EXPECT_FALSE(m.mixer.IsTransitioning());
    EXPECT_FLOAT_EQ(m.Effects(), 0.6F);
}

TEST(AudioMixer, RejectsUnknownGroupsDuplicatesAndForeignSnapshots)
{
    AudioMixer mixer("Master", { "Music" });
    // The refused snapshot leaves nothing behind, since the same name can be added on the next
    // line.
    EXPECT_THROW(mixer.AddSnapshot("A", { { "Voice", 1.0F } }), Base::InvalidOperationException);
    mixer.AddSnapshot("A", {});
    EXPECT_THROW(mixer.AddSnapshot("A", {}), Base::InvalidOperationException);
    EXPECT_THROW(AudioMixer("M", { "X", "X" }), Base::InvalidOperationException);

    AudioMixer other("Other", { "Music" });
    const AudioMixerSnapshot& foreign = other.AddSnapshot("B", { { "Music", 0.0F } });
    // The other mixer has a group of the same name, yet its snapshot is refused: what counts is
    // which mixer owns it.
    EXPECT_THROW(mixer.TransitionTo(foreign, 1.0), Base::InvalidOperationException);
    // Unnamed groups sit at full volume; out-of-range volumes are clamped.
    EXPECT_FLOAT_EQ(mixer.FindGroup("Music")->Volume(), 1.0F);
    const AudioMixerSnapshot& loud = mixer.AddSnapshot("Loud", { { "Music", 3.0F } });
    // The value is clamped when the snapshot is made, so 3.0 is kept as 1.0. Index 0 is the
    // mixer's single group.
    EXPECT_FLOAT_EQ(loud.VolumeAt(0), 1.0F);
}
