#include "engine/core/Guard.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

void LogCallbackException(std::string_view where, std::string_view what) {
    Log::Error(Format("Exception in {0}: {1}", where, what));
}

}  // namespace engine

#include "engine/core/Object.h"

namespace engine {

std::string ObjectCallName(const Object& object, const char* call) {
    return Format("{0} of {1}", call, object.DebugName());
}

}  // namespace engine
