/*
 * Reads a whole input into memory under a size limit, and turns failures into UsageErrors that
 * carry the name Name gives.
 */
#include "tools/layout/InputFile.h"

#include "base/UntrustedText.h"
#include "tools/layout/UsageError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace Korvanel::Games::Quillory::Tools::Layout {

std::string InputFile::Name(const std::string& path)
{
    return path == "-" ? "standard input" : Base::UntrustedText::Quote(path);
}

std::string InputFile::Read(const std::string& path, std::size_t maxBytes)
{
    const std::string source = Name(path);
    // Owns only a file opened here and closes it on a throw too; standard input is never put in
    // it.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(nullptr, &std::fclose);
    std::FILE* stream = stdin;
    if (path != "-") {
        file.reset(std::fopen(path.c_str(), "rb"));
        if (!file)
            throw UsageError("cannot read " + source + ": " + std::strerror(errno));
        stream = file.get();
    }

    std::string text;
    char buffer[65536];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, stream);
        text.append(buffer, got);
        // Tested per block, so an endless input stops soon after the limit.
        if (text.size() > maxBytes)
            throw UsageError(source + " is larger than " + std::to_string(maxBytes >> 20U) + " MiB");
        // A short count means the end or an error, which ferror tells apart below.
        if (got < sizeof buffer)
            break;
    }
    if (std::ferror(stream))
        throw UsageError("cannot read " + source + ": " + std::strerror(errno));
    return text;
}

} // namespace Korvanel::Games::Quillory::Tools::Layout
