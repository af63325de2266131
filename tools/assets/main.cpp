// quillory-assets: makes the game's pictures and sounds from code and Debian's free fonts.

#include "base/UntrustedText.h"
#include "tools/assets/AssetGenerator.h"
#include "tools/assets/FontLibrary.h"

#include <cstring>
#include <exception>
#include <iostream>
#include <string>

namespace {

// Goes to standard output when asked for, and to standard error after a mistake.
constexpr const char* usage =
    "usage: quillory-assets generate --out DIR [--fonts DIR]\n"
    "       quillory-assets contact-sheets --out DIR [--fonts DIR]\n"
    "\n"
    "generate        writes every theme's Background.png and TileSet/NN-Name.png, the Christmas\n"
    "                music and sound effects (WAV, 44.1 kHz) and Icon.png under DIR\n"
    "contact-sheets  writes one review sheet per theme, <Theme>.png, with all 42 tiles labelled\n"
    "--out DIR       the folder to write into (created when missing)\n"
    "--fonts DIR     where the system fonts are (default /usr/share/fonts/truetype)\n"
    "The same program always writes the same bytes.\n";

} // namespace

int main(int argc, char** argv)
{
    using namespace Korvanel::Games::Quillory::Tools::Assets;
    using Base::UntrustedText;
    std::string command;
    std::string out;
    std::string fontRoot = "/usr/share/fonts/truetype";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Arguments are handled left to right, so help wins only over what follows it: a bad
        // argument earlier on has already ended the run with status 2.
        if (arg == "--help" || arg == "-h") {
            std::cout << usage;
            return 0;
        }
        // The value is taken whatever it looks like, and a repeated option replaces the earlier
        // value. When the option comes last with no value, the test fails and it is reported as an
        // unexpected argument.
        if ((arg == "--out" || arg == "--fonts") && i + 1 < argc) {
            (arg == "--out" ? out : fontRoot) = argv[++i];
        } else if (command.empty() && (arg == "generate" || arg == "contact-sheets")) {
            // Only the first command is accepted; a second one finds this filled and is refused
            // below.
            command = arg;
        } else {
            std::cerr << "quillory-assets: unexpected argument " << UntrustedText::Quote(arg) << "\n" << usage;
            return 2;
        }
    }
    if (command.empty() || out.empty()) {
        std::cerr << usage;
        return 2;
    }
    try {
        // Declared before the generator that is built from it, so it is destroyed after it.
        FontLibrary fonts(fontRoot);
        AssetGenerator generator(fonts);
        if (command == "generate") {
            const int files = generator.WriteAll(out);
            std::cout << "quillory-assets: wrote " << files << " files under " << UntrustedText::Quote(out) << "\n";
        } else {
            // The loop lets only two commands through, so this branch is contact-sheets.
            const int sheets = generator.WriteContactSheets(out);
            std::cout << "quillory-assets: wrote " << sheets << " contact sheets under " << UntrustedText::Quote(out) << "\n";
        }
    } catch (const std::exception& e) {
        // What a library adds (SDL names the file it failed on) may hold anything.
        std::cerr << "quillory-assets: " << UntrustedText::OneLine(e.what()) << "\n";
        // Status 1 marks a failure while working, 2 a wrong command line.
        return 1;
    }
    return 0;
}
