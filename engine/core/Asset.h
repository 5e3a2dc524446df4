#pragma once
// Anything Resources loads and caches: data assets, templates, sprites, sounds, fonts.
#include <string>

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;
    // The resource path it was loaded from ("Datas/_List/Skins"); empty when made in code.
    const std::string& Path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }

private:
    std::string path_;
};

}  // namespace engine
