#pragma once
// One remote-configuration value: its text, read as another type on demand, and where it
// came from. A read whose text does not convert gives no value.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

enum class ValueSource {
    Static,   // the key has neither a default nor a remote value
    Default,  // from the defaults handed to the service
    Remote,   // fetched and activated
};

class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    const std::string& Text() const { return text_; }
    ValueSource Source() const { return source_; }
    // "1", "true", "t", "yes", "y", "on" and "0", "false", "f", "no", "n", "off", in any case.
    std::optional<bool> AsBool() const;
    std::optional<int64_t> AsLong() const;  // a whole decimal integer
    std::optional<double> AsDouble() const;

private:
    std::string text_;
    ValueSource source_ = ValueSource::Static;
};

}  // namespace engine
