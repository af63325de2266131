// quillory-layout: prints the layouts, deals and height maps the game makes from level data.
// Run with --help for the commands.

#include "base/Random.h"
#include "base/UntrustedText.h"
#include "model/Arrangement.h"
#include "model/PerlinNoise.h"
#include "model/PerlinNoiseConfigurationGenerator.h"
#include "model/Solver.h"
#include "tools/layout/CommandLine.h"
#include "tools/layout/DealReader.h"
#include "tools/layout/HeightMapReader.h"
#include "tools/layout/LayoutPrinter.h"
#include "tools/layout/LevelCommand.h"
#include "tools/layout/LevelRater.h"
#include "tools/layout/SolutionPrinter.h"
#include "tools/layout/UsageError.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

using namespace Korvanel::Games::Quillory;
using namespace Korvanel::Games::Quillory::Tools::Layout;

namespace {

// The level's layout dealt as the game deals it, from the deal seed when there is one.
Model::Arrangement DealtLevel(const LayoutOptions& options)
{
    // Without a deal seed the board is dealt from Unpredictable; with one, each generator the
    // factory makes starts from that same seed, so the deal can be repeated.
    Model::RandomFactory random = Model::Arrangement::Unpredictable;
    if (options.dealSeed) {
        const std::uint64_t seed = *options.dealSeed;
        // The seed is captured by value because the factory is used after this block's local is
        // gone.
        random = [seed] { return Base::Random(seed); };
    }
    Model::Arrangement board(
        Model::PerlinNoiseConfigurationGenerator().Configuration(options.seed, options.tiles, options.width, options.height),
        random);
    board.Shuffle();
    return board;
}

// Builds the whole output as a string and prints nothing itself, so an exception from a reader or
// generator reaches main before anything is written to standard output.
std::string Run(const LayoutOptions& options)
{
    const Model::PerlinNoiseConfigurationGenerator generator;
    switch (options.command) {
    case LayoutCommand::Help:
        return CommandLine::Help();
    case LayoutCommand::Generate:
        return LayoutPrinter::Positions(
            generator.Configuration(options.seed, options.tiles, options.width, options.height), options.json);
    case LayoutCommand::FromMap:
        return LayoutPrinter::Positions(
            generator.MakeConfiguration(HeightMapReader::Read(options.file), options.tiles), options.json);
    case LayoutCommand::Deal:
        return LayoutPrinter::Tiles(DealtLevel(options), options.json);
    case LayoutCommand::Map: {
        using Generator = Model::PerlinNoiseConfigurationGenerator;
        // The map has 2 * height - 1 rows, so a height of 8 gives 15. This output has one format
        // and does not consult options.json.
        return LayoutPrinter::Map(Model::PerlinNoise::Map(options.width, 2 * options.height - 1, options.seed,
            Generator::scale, Generator::octaves, Generator::persistance, Generator::lacunarity, Generator::offset));
    }
    case LayoutCommand::Solve: {
        // A named file supplies the deal; otherwise the level is generated and dealt. Step has to
        // run before printing, since the printer only reports what the solver has already found.
        Model::Solver solver(options.file.empty() ? DealtLevel(options) : Model::Arrangement(DealReader::Read(options.file)));
        solver.Step(options.nodes);
        return SolutionPrinter::Print(solver, options.json);
    }
    case LayoutCommand::Rate:
        // The first deal seed defaults to 1 here, so rating without a seed gives repeatable
        // figures, unlike dealing without one.
        return LevelRater::Print(
            LevelRater::Rate(generator.Configuration(options.seed, options.tiles, options.width, options.height),
                options.trials, options.dealSeed.value_or(1), options.nodes),
            options.json);
    }
    return {};
}

} // namespace

// Standard output is written only after the command has succeeded. Status 2 means a usage error, 1
// any other caught exception or a failed write, and 0 complete output. The flush belongs to the
// write check, because buffered data may fail only when it is flushed.
int main(int argc, char** argv)
{
    std::string output;
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        // LevelCommand gets the first look at the arguments; CommandLine parses them only when it
        // declines.
        output = LevelCommand::Handles(arguments) ? LevelCommand::Run(arguments) : Run(CommandLine::Parse(arguments));
    } catch (const UsageError& e) {
        // This handler must precede the std::exception one, which would otherwise catch UsageError
        // too and report it as internal.
        std::fprintf(stderr, "quillory-layout: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillory-layout: internal error: %s\n", Base::UntrustedText::OneLine(e.what()).c_str());
        return 1;
    }
    // Written whole and checked, so a failed write never passes for a complete output.
    if (std::fwrite(output.data(), 1, output.size(), stdout) != output.size() || std::fflush(stdout) != 0) {
        std::perror("quillory-layout: cannot write the output");
        return 1;
    }
    return 0;
}
