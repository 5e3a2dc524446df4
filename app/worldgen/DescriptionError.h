#pragma once
// A fault in a world description: the file, the line and the field it concerns.
#include <stdexcept>
#include <string>

class DescriptionError : public std::runtime_error {
public:
    // "world1.json:12: field "rooms[0].pieces[3].at": expected [x, z] grid cells"
    DescriptionError(const std::string& file, int line, const std::string& field, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": field \"" + field + "\": " + message) {}
    // A fault with no field, such as broken JSON syntax.
    DescriptionError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}
};
