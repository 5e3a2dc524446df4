#pragma once
// A member filled from the remote configuration under a key. A class lists its members once,
// beside their declarations:
//     std::vector<RemoteValue> RemoteValues() override { return {{"use_rate", &UseRate}}; }
#include <string>
#include <variant>
#include <vector>

namespace Publisher {

struct RemoteValue {
    std::string key;
    std::variant<bool*, int*, float*, std::string*> member;
};

class RemoteBindable {
public:
    virtual std::vector<RemoteValue> RemoteValues() = 0;

protected:
    ~RemoteBindable() = default;
};

}  // namespace Publisher
