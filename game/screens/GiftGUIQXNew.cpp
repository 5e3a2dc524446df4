/*
 * Stores the gift's details first and calls SetOffer last, once they are all in place.
 */
#include "game/screens/GiftGUIQXNew.h"

void GiftGUIQXNew::Init(const std::string& id, std::shared_ptr<engine::Sprite> icon,
                        std::function<void()> sucess) {
    // Goes through the full overload so that empty texts, price 0 and canBuy false replace an
    // earlier offer's values.
    Init(id, {}, {}, 0, std::move(icon), false, std::move(sucess));
}

void GiftGUIQXNew::Init(const std::string& id, std::string name, std::string description, int price,
                        std::shared_ptr<engine::Sprite> avatar, bool buyable, std::function<void()> sucess) {
    Name = std::move(name);
    Description = std::move(description);
    Price = price;
    Avatar = std::move(avatar);
    canBuy = buyable;
    SetOffer(id, std::move(sucess));
}
