#pragma once
// The publisher set-up object of the boot scene, reached as a scene singleton; the menu
// paths name where authoring tools offer it.
#include "modules/zem/Extensions/Singleton.h"

namespace Publisher {

class TavriPublisher : public ZemExtension::Singleton<TavriPublisher> {
public:
    static constexpr const char* SET_INFOR_MENU = "Publisher/SetUpInfors";
    static constexpr const char* CREATE_PUBLISHER_MENU = "GameObject/Publisher/Create Publisher";
};

}  // namespace Publisher
