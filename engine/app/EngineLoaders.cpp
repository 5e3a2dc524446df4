/*
 * Ties file extensions to functions that turn a file into a shared Asset for Resources. The
 * picture loader reads only the image's size and leaves a name by which the pixels can be found;
 * the others pass the file on to the loading code of their own kind. Unreadable pictures and
 * meshes are logged here and give a null asset.
 */
#include "engine/app/EngineLoaders.h"

#include <stb_image.h>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/render/ObjMeshImporter.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
// "content/Resources/UI/Coin.png" -> "UI/Coin": the name the drawing backend finds it by.
std::string ResourceName(const std::filesystem::path& file) {
    // Works on the path text alone, so the file and the content path must be written in the same
    // form. Only the last suffix goes ("Coin.big.png" gives "Coin.big"), and the separators become
    // forward slashes.
    std::filesystem::path relative = file.lexically_relative(Application::ContentPath() / "Resources");
    return relative.replace_extension().generic_string();
}

std::shared_ptr<Asset> LoadSprite(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    // Reads the image's header without decoding its pixels, which is enough for the texture's size
    // and the sprite's rect.
    if (!stbi_info(file.c_str(), &width, &height, &channels)) {
        Log::Error("Can't read the picture " + file.string() + ": " + stbi_failure_reason());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->name = ResourceName(file);
    texture->width = width;
    texture->height = height;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = file.stem().string();
    sprite->texture = std::move(texture);
    sprite->rect = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    return sprite;
}

std::shared_ptr<Asset> LoadMesh(const std::filesystem::path& file) {
    try {
        // The cast only drops const to fit the loader signature; the mesh is still the same shared
        // object, so a change made through it reaches every holder.
        return std::const_pointer_cast<Mesh>(LoadObjMesh(file));
    } catch (const std::exception& error) {
        Log::Error("Can't read the mesh " + file.string() + ": " + error.what());
        return nullptr;
    }
}

std::shared_ptr<Asset> LoadSound(const std::filesystem::path& file) {
    return AudioClip::Load(file);
}

std::shared_ptr<Asset> LoadAnimatorController(const std::filesystem::path& file) {
    return std::const_pointer_cast<AnimatorController>(AnimatorController::Load(file));
}

std::shared_ptr<Asset> LoadMixer(const std::filesystem::path& file) {
    return AudioMixer::Load(file);
}
}  // namespace

void RegisterEngineLoaders() {
    static const bool registered = [] {
        Resources::RegisterLoader(".png", LoadSprite);
        Resources::RegisterLoader(".obj", LoadMesh);
        Resources::RegisterLoader(".wav", LoadSound);
        Resources::RegisterLoader(".ogg", LoadSound);
        Resources::RegisterLoader(".controller", LoadAnimatorController);
        Resources::RegisterLoader(".mixer", LoadMixer);
        return true;
    }();
    (void)registered;
}

}  // namespace engine
