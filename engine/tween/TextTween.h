#pragma once
// Typing: shows a text unit by unit, from nothing to the whole text. A unit is one character
// (UTF-8 code point); with richText, markup tags such as <color=red> appear whole and take
// no time. Speed-based: units per second.
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class TextTween final : public TweenCore {
public:
    using Setter = std::function<void(std::string)>;

    TextTween(Setter setter, std::string text, float seconds, bool richText);

private:
    float SpeedDistance() const override { return static_cast<float>(unitEnds_.size()); }
    void Apply(float eased, int loop, bool backwards, Object* liveTarget) override;

    Setter setter_;
    std::string text_;
    std::vector<size_t> unitEnds_;  // byte length of the text shown with 1, 2, ... units
    int shown_ = -1;
};

}  // namespace engine
