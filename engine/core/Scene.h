#pragma once
// A loaded scene: the owner of its root objects.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name_; }
    // While true, objects made in it run no hooks: they wake together once it is built.
    bool IsBuilding() const { return building_; }
    int RootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class HierarchyAccess;
    std::string name_;
    bool building_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
