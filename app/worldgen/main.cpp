// Writes the worlds' scenes and data assets from their descriptions:
//     worldgen <content folder> <description.json>...
// Nothing is written when any description is malformed.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "app/worldgen/WorldDescription.h"
#include "app/worldgen/WorldGenerator.h"

namespace {

// Binary mode keeps the bytes as they are on every platform.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream text;
    // An empty file sets the fail bit on text here, but str() still returns an empty string.
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Output is buffered, so a full disk may show only at the flush; testing the stream before it
    // could miss the failure.
    if (!out.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
    // At least one description is required. Wrong usage exits with 2, a failure while running with
    // 1.
    if (argc < 3) {
        std::cerr << "usage: worldgen <content folder> <description.json>...\n";
        return 2;
    }
    try {
        std::vector<WorldDescription> worlds;
        for (int i = 2; i < argc; ++i)
            worlds.push_back(ReadWorldDescription(ReadText(argv[i]), argv[i]));
        // All descriptions are read and checked before the first write. A write that fails later
        // leaves the files already written in place.
        const GeneratedFiles files = GenerateWorlds(worlds);
        for (const auto& [path, text] : files)
            WriteText(std::filesystem::path(argv[1]) / path, text);
        std::cout << "worldgen: wrote " << files.size() << " files under " << argv[1] << "\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "worldgen: " << error.what() << "\n";
        return 1;
    }
}
