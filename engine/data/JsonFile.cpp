/*
 * Reads a whole file into memory and parses it, turning both ways of failing into a logged error
 * and an empty result. An empty file counts as malformed.
 */
#include "engine/data/JsonFile.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

std::optional<Json> ReadJsonFile(const std::filesystem::path& file) {
    // Binary mode hands the bytes to the parser unchanged.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(file.string() + ": cannot be read");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return Json::parse(text.str());
    } catch (const Json::exception& error) {
        Log::Error(file.string() + ": malformed JSON: " + error.what());
        return std::nullopt;
    }
}

}  // namespace engine
