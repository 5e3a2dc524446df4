#include "game/screens/PlayGUIQXNew.h"

engine::Event<std::shared_ptr<engine::Sprite>>& PlayGUIQXNew::OnChangeIconChar() {
    static engine::Event<std::shared_ptr<engine::Sprite>> event;
    return event;
}
