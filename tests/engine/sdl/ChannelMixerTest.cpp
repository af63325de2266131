#include "engine/sdl/ChannelMixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace Engine;

namespace {

using Pcm = std::vector<std::int16_t>;

// The blocks the channels borrow live as long as the tests.
const Pcm Ramp { 1, 2, 3, 4, 5, 6 };
const Pcm Tens(6, 10);
const Pcm Fours(6, 400);
const Pcm Pair { 7, 8 };
const Pcm Mixed { 1000, -2000, 4000, 4000 };
const Pcm Loud { 30000, -30000, 32767, -32768, 20000 };
const Pcm Louder { 10000, -10000, 1, -1, -5000 };
const Pcm Back { -30000, 30000, 0, 0, 0 };
// Longer than one of the mixer's stretches.
const Pcm Ones(2000, 1);

// What `count` samples of mixing give, into a buffer full of noise (which must not show).
Pcm Heard(ChannelMixer& mixer, std::size_t count)
{
    Pcm out(count, 0x5A5A);
    mixer.Mix(out);
    return out;
}

Pcm Repeated(const Pcm& pattern, std::size_t count)
{
    Pcm out(count);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = pattern[i % pattern.size()];
    return out;
}

// A case is a script: do something to the mixer, then hear so many samples, and again.
struct Step {
    std::function<void(ChannelMixer&)> act;
    Pcm heard;
};
struct Case {
    std::string name;
    std::vector<Step> steps;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

void Nothing(ChannelMixer&) { }

constexpr auto Mono = ChannelMixer::Layout::Mono;

class ChannelMixerMixes : public ::testing::TestWithParam<Case> { };

TEST_P(ChannelMixerMixes, AsTheScriptSays)
{
    ChannelMixer mixer(4);
    mixer.Reserve(1);
    int step = 0;
    for (const Step& s : GetParam().steps) {
        s.act(mixer);
        EXPECT_EQ(Heard(mixer, s.heard.size()), s.heard) << "step " << step;
        ++step;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ChannelMixerMixes,
    ::testing::Values(
        Case { "SilenceWhenNothingPlays", {
            { Nothing, Pcm(3, 0) },
        } },
        // Clamped once, after the sum: a third channel brings a clipped pair back in range.
        Case { "ChannelsAreSummedAndClampedAtThe16BitLimits", {
            { [](ChannelMixer& m) {
                 m.Play(1, Loud, 0, 1.0F);
                 m.Play(2, Louder, 0, 1.0F);
             },
                { 32767, -32768, 32767, -32768, 15000, 0 } },
            { [](ChannelMixer& m) {
                 m.Play(1, Loud, 0, 1.0F);
                 m.Play(2, Louder, 0, 1.0F);
                 m.Play(3, Back, 0, 1.0F);
             },
                { 10000, -10000, 32767, -32768, 15000 } },
        } },
        Case { "VolumeScalesEachChannelAndChangesWhilePlaying", {
            { [](ChannelMixer& m) {
                 m.Play(1, Mixed, 0, 0.5F);
                 m.Play(2, Fours, 0, 0.25F);
             },
                { 600, -900 } },
            { [](ChannelMixer& m) { m.SetVolume(1, 0.0F); }, { 100, 100 } },
            { [](ChannelMixer& m) {
                 m.Play(1, Tens, 0, 2.0F);
                 m.SetVolume(2, -1.0F);
             },
                { 10 } },
        } },
        // Wraps inside one mix and across mixes, and across the mixer's own stretches.
        Case { "ALoopingChannelWrapsWithoutAGap", {
            { [](ChannelMixer& m) { m.Play(1, Ramp, ChannelMixer::Forever, 1.0F); }, { 1, 2, 3, 4 } },
            { Nothing, { 5, 6, 1, 2, 3, 4, 5, 6, 1 } },
            { Nothing, Repeated({ 2, 3, 4, 5, 6, 1 }, 1500) },
        } },
        Case { "LoopsCountTheTimesAfterTheFirst", {
            { [](ChannelMixer& m) { m.Play(1, Pair, 2, 1.0F); }, { 7, 8, 7, 8, 7, 8, 0, 0 } },
            { [](ChannelMixer& m) { m.Play(1, Pair, 1, 1.0F, {}, Mono); }, { 7, 7, 8, 8, 7, 7, 8, 8, 0, 0 } },
        } },
        // Each sample on both sides of the stereo output, at its volume, summed with a stereo
        // block; a mix that ends inside a frame goes on with its other side.
        Case { "AOneChannelBlockSoundsOnEveryOutputChannel", {
            { [](ChannelMixer& m) {
                 m.Play(1, Mixed, 0, 0.5F, {}, Mono);
                 m.Play(2, Ramp, 0, 1.0F);
             },
                { 501, 502, -997 } },
            { Nothing, { -996, 2005, 2006, 2000, 2000, 0, 0 } },
        } },
        Case { "AOneChannelBlockLoopsInWholeFramesAcrossStretches", {
            { [](ChannelMixer& m) { m.Play(1, Pair, ChannelMixer::Forever, 1.0F, {}, Mono); }, { 7, 7, 8, 8, 7 } },
            { Nothing, Repeated({ 7, 8, 8, 7 }, 1500) },
        } },
        Case { "AChainedOneChannelBlockFollowsOnEveryOutputChannel", {
            { [](ChannelMixer& m) { m.Play(1, ChannelMixer::Samples(Ramp).subspan(4), 0, 1.0F, Ramp, Mono); },
                { 5, 5, 6 } },
            { Nothing, { 6, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 1, 1 } },
        } },
        // The rest of a block after a seek, then the whole block looping from its start.
        Case { "AChainedBlockFollowsAPartialOneSampleExactly", {
            { [](ChannelMixer& m) { m.Play(1, ChannelMixer::Samples(Ramp).subspan(4), 0, 1.0F, Ramp); }, { 5 } },
            { Nothing, { 6, 1, 2 } },
            { Nothing, { 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1 } },
        } },
        Case { "APausedChannelKeepsItsPlace", {
            { [](ChannelMixer& m) { m.Play(1, Ramp, 0, 1.0F); }, { 1, 2 } },
            { [](ChannelMixer& m) { m.Pause(1); }, { 0, 0, 0 } },
            { [](ChannelMixer& m) { m.Resume(1); }, { 3, 4, 5, 6, 0 } },
        } },
        // A hold over everything leaves a channel's own pause for after it.
        Case { "PausingAllHoldsEveryChannelOverTheirOwnPauses", {
            { [](ChannelMixer& m) {
                 m.Play(1, Ramp, 0, 1.0F);
                 m.Play(2, Tens, 0, 1.0F);
                 m.Pause(1);
             },
                { 10 } },
            { [](ChannelMixer& m) { m.PauseAll(); }, { 0, 0 } },
            { [](ChannelMixer& m) { m.ResumeAll(); }, { 10 } },
            { [](ChannelMixer& m) { m.Resume(1); }, { 11, 12 } },
        } },
        Case { "PlayingOnABusyChannelCutsOffWhatItPlayed", {
            { [](ChannelMixer& m) { m.Play(1, Ramp, ChannelMixer::Forever, 1.0F); }, { 1, 2 } },
            { [](ChannelMixer& m) { m.Play(1, Tens, 0, 1.0F); }, { 10, 10, 10, 10, 10, 10, 0 } },
        } },
        Case { "HaltingSilencesAChannelOrAll", {
            { [](ChannelMixer& m) {
                 m.Play(1, Ramp, ChannelMixer::Forever, 1.0F);
                 m.Play(2, Tens, ChannelMixer::Forever, 1.0F);
             },
                { 11 } },
            { [](ChannelMixer& m) { m.Halt(2); }, { 2, 3 } },
            { [](ChannelMixer& m) { m.HaltAll(); }, { 0, 0 } },
        } },
        // A long one-shot ends inside one of the mixer's stretches, and the rest is silent.
        Case { "ABlockLongerThanAStretchEndsOnItsLastSample", {
            { [](ChannelMixer& m) { m.Play(1, Ones, 0, 1.0F); }, Ones },
            { Nothing, Pcm(5, 0) },
        } }),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(ChannelMixer, FreeChannelsAreTheUnreservedOnesNotPlaying)
{
    ChannelMixer mixer(4);
    mixer.Reserve(2);
    EXPECT_EQ(mixer.Play(ChannelMixer::AnyFreeChannel, Ramp, 0, 1.0F), 2);
    EXPECT_EQ(mixer.Play(ChannelMixer::AnyFreeChannel, Ramp, 0, 1.0F), 3);
    EXPECT_EQ(mixer.Play(ChannelMixer::AnyFreeChannel, Ramp, 0, 1.0F), -1) << "the reserved ones are not free";
    EXPECT_EQ(mixer.Play(0, Ramp, 0, 1.0F), 0) << "but play by number";
    EXPECT_EQ(mixer.PlayingCount(), 3);

    mixer.Halt(2);
    EXPECT_FALSE(mixer.IsPlaying(2));
    EXPECT_EQ(mixer.Play(ChannelMixer::AnyFreeChannel, Tens, 0, 1.0F), 2) << "a halted channel is free";
    mixer.Pause(3);
    EXPECT_TRUE(mixer.IsPlaying(3)) << "a paused channel still plays";
    EXPECT_TRUE(mixer.IsPaused(3));
    EXPECT_EQ(mixer.Play(ChannelMixer::AnyFreeChannel, Ramp, 0, 1.0F), -1) << "and is not free";

    // Channels let go once their samples are over.
    Heard(mixer, Ramp.size());
    EXPECT_FALSE(mixer.IsPlaying(0));
    EXPECT_FALSE(mixer.IsPlaying(2));
    EXPECT_EQ(mixer.PlayingCount(), 1);
    EXPECT_EQ(mixer.Play(ChannelMixer::AnyFreeChannel, Ramp, 0, 1.0F), 2);

    EXPECT_EQ(mixer.Play(ChannelMixer::AnyFreeChannel, {}, 0, 1.0F), -1) << "nothing to play";
    EXPECT_EQ(mixer.Play(4, Ramp, 0, 1.0F), -1) << "no such channel";
    mixer.Pause(1);
    EXPECT_FALSE(mixer.IsPaused(1)) << "a channel that plays nothing has nothing to pause";
}

// Six output channels: the mixer's stretches end inside frames.
TEST(ChannelMixer, AOneChannelBlockFillsWholeFramesOfAnyOutput)
{
    Pcm block(1000);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<std::int16_t>(i);
    ChannelMixer mixer(1, 6);
    mixer.Play(0, block, 0, 1.0F, {}, ChannelMixer::Layout::Mono);
    EXPECT_EQ(mixer.PlayingLength(0), 6000U) << "counted in the output's samples";
    Pcm expected(6006, 0);
    for (std::size_t i = 0; i < 6000; ++i)
        expected[i] = block[i / 6];
    EXPECT_EQ(Heard(mixer, expected.size()), expected);
    EXPECT_FALSE(mixer.IsPlaying(0));
}

TEST(ChannelMixer, TellsTheLengthOfWhatPlaysNowAndHaltsWhatPlaysFromABlock)
{
    const Pcm whole(100, 1);
    const ChannelMixer::Samples samples(whole);
    ChannelMixer mixer(4);
    mixer.Play(0, samples.subspan(90), 0, 1.0F, samples);
    mixer.Play(1, samples, 0, 1.0F);
    mixer.Play(2, Tens, 0, 1.0F, samples);
    mixer.Play(3, Ramp, ChannelMixer::Forever, 1.0F);
    EXPECT_EQ(mixer.PlayingLength(0), 10U);
    Heard(mixer, 15);
    EXPECT_EQ(mixer.PlayingLength(0), 100U) << "the whole block follows the rest of it";
    EXPECT_EQ(mixer.PlayingLength(3), Ramp.size());

    // Before `whole` goes: every channel that plays it, a part of it or goes on with it.
    mixer.HaltPlayingFrom(samples);
    EXPECT_FALSE(mixer.IsPlaying(0));
    EXPECT_FALSE(mixer.IsPlaying(1));
    EXPECT_FALSE(mixer.IsPlaying(2));
    EXPECT_TRUE(mixer.IsPlaying(3));
    EXPECT_EQ(mixer.PlayingLength(1), 0U);
}

} // namespace
