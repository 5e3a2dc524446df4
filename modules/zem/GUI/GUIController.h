#pragma once
// Opens and closes screens by class. A screen's template is loaded from resourcePath +
// sub path + class name the first time it is asked for, instantiated once under this
// persistent object and kept for the run. A screen class may put its template in a
// sub-folder with `static constexpr const char* GUISubPath = "Shop/";`.
#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "modules/zem/Extensions/AutoInstantiateSingletonZem.h"
#include "modules/zem/Extensions/TypeName.h"
#include "modules/zem/GUI/BaseGUI.h"

namespace engine {
class Camera;
}

namespace ZemExtension {

class GUIController : public AutoInstantiateSingletonZem<GUIController> {
public:
    bool showLog = false;
    std::string resourcePath = "GUI/";

    // Null, with an error line, when the template is missing or lacks a T on its root.
    template <std::derived_from<BaseGUI> T>
    T* Open() {
        T* gui = GetGUI<T>();
        if (gui) gui->Open();
        return gui;
    }
    template <std::derived_from<BaseGUI> T>
    T* Close() {
        T* gui = GetGUI<T>();
        if (gui) gui->Close();
        return gui;
    }
    template <std::derived_from<BaseGUI> T>
    T* GetGUI() {
        return GetGUI<T>(GetSubPath<T>(), ShortTypeName(typeid(T)));
    }
    template <std::derived_from<BaseGUI> T>
    static std::string GetSubPath() {
        if constexpr (requires { T::GUISubPath; })
            return T::GUISubPath;
        else
            return {};
    }
    template <std::derived_from<BaseGUI> T>
    T* GetGUI(std::string_view subPath, const std::string& guiName) {
        if (T* gui = dynamic_cast<T*>(Cached(guiName))) return gui;
        return dynamic_cast<T*>(Instantiate(
            subPath, guiName, [](engine::GameObject& root) -> BaseGUI* { return root.GetComponent<T>(); }));
    }

    // Closes every cached screen, in cache order.
    void HideAllGUI();

    void SetMainCamera(engine::Camera* camera);
    void LogInfor(std::string_view content) const;
    void LogError(std::string_view content) const;

private:
    using FindScreen = BaseGUI* (*)(engine::GameObject& root);
    BaseGUI* Cached(const std::string& guiName) const;
    BaseGUI* Instantiate(std::string_view subPath, const std::string& guiName, FindScreen find);

    // In the order the screens were first made; a stale entry is replaced in place.
    std::vector<std::pair<std::string, engine::Ref<BaseGUI>>> instantiatedGUIs;
    engine::Ref<engine::Camera> mainCamera;
};

}  // namespace ZemExtension
