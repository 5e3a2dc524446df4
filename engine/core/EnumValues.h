#pragma once
// Whether an integer is a value of an enum class, found at compile time: the compiler spells
// a named enumerator as a template argument by its name and any other value as a cast.
// A plain enum's named values are looked for in [0, kEnumProbeLimit). An enum that defines
// operator| is a set of flags: any combination of its named bits is a value.
#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

inline constexpr int kEnumProbeLimit = 256;

namespace detail {

template <auto V>
constexpr bool IsNamedEnumerator() {
    // GCC: "... [with auto V = engine::Mood::Angry]"; clang: "... [V = engine::Mood::Angry]".
    // Unnamed values read "(engine::Mood)5".
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr size_t at = signature.rfind("V = ");
    return at != std::string_view::npos && signature[at + 4] != '(';
}

template <class E, int... I>
constexpr std::array<bool, sizeof...(I)> NamedValues(std::integer_sequence<int, I...>) {
    return {IsNamedEnumerator<static_cast<E>(I)>()...};
}

template <class E, int... Bit>
constexpr unsigned long long NamedBits(std::integer_sequence<int, Bit...>) {
    using U = std::underlying_type_t<E>;
    return ((IsNamedEnumerator<static_cast<E>(static_cast<U>(1ull << Bit))>() ? 1ull << Bit : 0ull) | ...);
}

template <class E>
concept FlagsEnum = requires(E a) {
    { a | a } -> std::same_as<E>;
};

}  // namespace detail

template <class E>
requires std::is_enum_v<E>
constexpr bool IsEnumValue(long long value) {
    if (value < 0) return false;
    if constexpr (detail::FlagsEnum<E>) {
        constexpr int kBits = sizeof(E) * 8 < 64 ? sizeof(E) * 8 : 63;
        constexpr unsigned long long kMask = detail::NamedBits<E>(std::make_integer_sequence<int, kBits>());
        return (static_cast<unsigned long long>(value) & ~kMask) == 0;
    } else {
        constexpr auto kNamed = detail::NamedValues<E>(std::make_integer_sequence<int, kEnumProbeLimit>());
        return value < kEnumProbeLimit && kNamed[static_cast<size_t>(value)];
    }
}

}  // namespace engine
