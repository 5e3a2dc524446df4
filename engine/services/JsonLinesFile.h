#pragma once
// A file of one JSON object per line that lines are appended to; each append reaches the
// file before it returns, so a crash loses nothing already written.
#include <filesystem>
#include <string>

namespace engine {

class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path path) : path_(std::move(path)) {}

    // line: one JSON object without a line break. Logs an error when the file cannot be written.
    void Append(const std::string& line);
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace engine
