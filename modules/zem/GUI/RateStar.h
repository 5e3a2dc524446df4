#pragma once
// One star button of the rate window; a click reports the star's number.
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ZemExtension {

class RateStar : public engine::Behaviour {
public:
    engine::Ref<engine::Image> starImage;
    engine::Event<int> OnSelect;

    void Awake() override;
    void SetStar(int number) { star = number; }
    int Star() const { return star; }
    // Also resizes the image to the picture's native size.
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    void Click() { OnSelect.Raise(star); }

    void Fields(engine::FieldVisitor& v) { v.Field("starImage", starImage); }

private:
    engine::Ref<engine::Button> getButton;
    int star = 0;
};

}  // namespace ZemExtension
