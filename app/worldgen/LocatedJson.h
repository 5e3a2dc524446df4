#pragma once
// JSON text parsed together with the line each value begins on, so that faults found later,
// while reading the values, can name their line.
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>

class LocatedJson {
public:
    using Json = nlohmann::ordered_json;

    // Throws DescriptionError naming the line of a syntax error.
    static LocatedJson Parse(std::string_view text, const std::string& file);

    const Json& Root() const { return root_; }
    // The line of the value at a JSON pointer ("/rooms/0/pieces/3"); 1 for one not in the text.
    int LineOf(const std::string& pointer) const;

private:
    class Builder;

    Json root_;
    std::map<std::string, int> lines_;
};
