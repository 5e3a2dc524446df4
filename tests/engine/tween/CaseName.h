#pragma once
// Names for table-driven tests: ctest lists every case by its name, so a case should read as
// words ("kill_before_start"), not as the bytes of its parameters. ctest also shows what gtest
// prints for the parameter, so each case struct prints as its name through a PrintTo friend.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace engine::testing {

// Letters and digits kept; every other run of characters becomes one underscore.
inline std::string CaseName(std::string_view text) {
    std::string name;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0)
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

// For cases that carry a `name`.
struct ByCaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return CaseName(info.param.name);
    }
};

}  // namespace engine::testing
