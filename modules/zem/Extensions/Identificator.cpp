/*
 * Writes two zero-padded 64-bit draws as 16 digits each, using one generator seeded on the first
 * call.
 */
#include "modules/zem/Extensions/Identificator.h"

#include <cstdio>
#include <random>

namespace ZemExtension {

void Identificator::ResetID() {
    static std::mt19937_64 generator{std::random_device{}()};
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(generator()),
                  static_cast<unsigned long long>(generator()));
    UniqueID = text;
}

}  // namespace ZemExtension
