#include "app/worldgen/LocatedJson.h"

#include <cstddef>
#include <iterator>
#include <vector>

#include "app/worldgen/DescriptionError.h"

namespace {

struct LineCount {
    int line = 1;
    int tokenLine = 1;  // the line of the last character read that is not white space
};

// Hands the text to the parser a character at a time and counts the lines it passes. A token
// never spans lines, so when the parser reports a value, tokenLine is the value's line (a number
// is read one character past its end, but that character is a delimiter beside it or white
// space, which leaves tokenLine alone).
class CountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator(const char* at, LineCount* count) : at_(at), count_(count) {}

    reference operator*() const { return *at_; }
    CountingIterator& operator++() {
        if (*at_ == '\n')
            ++count_->line;
        else if (*at_ != ' ' && *at_ != '\t' && *at_ != '\r')
            count_->tokenLine = count_->line;
        ++at_;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return at_ == other.at_; }

private:
    const char* at_;
    LineCount* count_;
};

std::string PointerToken(const std::string& key) {
    std::string token;
    for (char c : key) {
        if (c == '~')
            token += "~0";
        else if (c == '/')
            token += "~1";
        else
            token += c;
    }
    return token;
}

}  // namespace

// Builds the document from the parser's events and notes each value's line under its pointer.
class LocatedJson::Builder {
public:
    using Json = LocatedJson::Json;

    Builder(LocatedJson& out, const LineCount& count, const std::string& file)
        : out_(out), count_(count), file_(file) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(value); }
    bool binary(Json::binary_t&) { return false; }  // never produced by JSON text
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool key(std::string& key) {
        key_ = key;
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        std::string message = error.what();
        if (auto at = message.find("syntax error"); at != std::string::npos) message.erase(0, at);
        throw DescriptionError(file_, count_.tokenLine, message);
    }

private:
    struct Open_ {
        Json* value;
        std::string pointer;
    };

    // Containers are only ever added to at their end, so the open ones stay where they are.
    Json* Insert(Json value, std::string& pointer) {
        if (open_.empty()) {
            out_.root_ = std::move(value);
            pointer.clear();
            return &out_.root_;
        }
        Open_& parent = open_.back();
        if (parent.value->is_array()) {
            pointer = parent.pointer + "/" + std::to_string(parent.value->size());
            parent.value->push_back(std::move(value));
            return &parent.value->back();
        }
        pointer = parent.pointer + "/" + PointerToken(key_);
        if (parent.value->contains(key_))
            throw DescriptionError(file_, count_.tokenLine, "\"" + key_ + "\" is given twice in one object");
        Json& slot = (*parent.value)[key_];
        slot = std::move(value);
        return &slot;
    }
    bool Put(Json value) {
        std::string pointer;
        Insert(std::move(value), pointer);
        out_.lines_[pointer] = count_.tokenLine;
        return true;
    }
    bool Open(Json container) {
        std::string pointer;
        Json* value = Insert(std::move(container), pointer);
        out_.lines_[pointer] = count_.tokenLine;
        open_.push_back({value, pointer});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    LocatedJson& out_;
    const LineCount& count_;
    const std::string& file_;
    std::vector<Open_> open_;
    std::string key_;
};

LocatedJson LocatedJson::Parse(std::string_view text, const std::string& file) {
    LocatedJson parsed;
    LineCount count;
    Builder builder(parsed, count, file);
    Json::sax_parse(CountingIterator(text.data(), &count),
                    CountingIterator(text.data() + text.size(), &count), &builder);
    return parsed;
}

int LocatedJson::LineOf(const std::string& pointer) const {
    auto found = lines_.find(pointer);
    return found == lines_.end() ? 1 : found->second;
}
