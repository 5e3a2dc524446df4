/*
 * Fills a list row from a shared data asset. SetData first passes the asset and its index to
 * ItemView, then copies name, description and picture into the widgets. Each widget reference is
 * optional, so a template may leave out what it does not show.
 */
#pragma once
// A row showing a data asset's name, description and picture.
#include <concepts>
#include <memory>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modules/zem/Datas/BaseData.h"
#include "modules/zem/GUI/ItemView.h"

namespace ZemExtension {

template <class T>
requires std::derived_from<T, BaseData>
class BaseDataView : public ItemView<std::shared_ptr<T>> {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> avatarImage;
    bool setNativeSizeAvatar = false;

    void SetData(std::shared_ptr<T> data, int index) override {
        ItemView<std::shared_ptr<T>>::SetData(data, index);
        // The base has already received the null; the widgets keep what they showed before.
        if (!data) return;
        if (nameText) nameText->SetText(data->Name);
        if (descriptionText) descriptionText->SetText(data->Description);
        if (avatarImage) {
            avatarImage->SetSprite(data->Avatar);
            // Must follow SetSprite, since the native size comes from the sprite in place.
            if (setNativeSizeAvatar) avatarImage->SetNativeSize();
        }
    }

    void Fields(engine::FieldVisitor& v) {
        v.Field("nameText", nameText);
        v.Field("descriptionText", descriptionText);
        v.Field("avatarImage", avatarImage);
        v.Field("setNativeSizeAvatar", setNativeSizeAvatar);
    }
};

}  // namespace ZemExtension
