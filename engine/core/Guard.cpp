/*
 * Writes a caught exception as one error line, such as "Exception in Update of Door: bad index".
 */
#include "engine/core/Guard.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

void LogCallbackException(std::string_view where, std::string_view what) {
    Log::Error(Format("Exception in {0}: {1}", where, what));
}

std::string ObjectCallName(const Object& object, const char* call) {
    return Format("{0} of {1}", call, object.DebugName());
}

void LogCallbackException(ObjectHandle object, const char* call, std::string_view what) {
    // Resolved only at this point, since the callback may have destroyed its object before
    // throwing.
    if (const Object* alive = Object::Resolve(object))
        LogCallbackException(ObjectCallName(*alive, call), what);
    else
        LogCallbackException(call, what);
}

}  // namespace engine
