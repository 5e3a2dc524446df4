#include "engine/tween/TextTween.h"

#include <algorithm>

namespace engine {

namespace {
bool ContinuationByte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
}  // namespace

TextTween::TextTween(Setter setter, std::string text, float seconds, bool richText)
    : setter_(std::move(setter)), text_(std::move(text)) {
    duration = seconds;
    SetEase(Ease::Linear);
    size_t i = 0;
    while (i < text_.size()) {
        if (richText && text_[i] == '<') {
            const size_t close = text_.find('>', i);
            if (close != std::string::npos) {  // a tag rides with the unit after it
                i = close + 1;
                continue;
            }
        }
        ++i;
        while (i < text_.size() && ContinuationByte(static_cast<unsigned char>(text_[i])))
            ++i;
        unitEnds_.push_back(i);
    }
}

void TextTween::Apply(float eased, int, bool, Object*) {
    const int units = static_cast<int>(unitEnds_.size());
    const int count =
        eased >= 1 ? units : std::clamp(static_cast<int>(eased * static_cast<float>(units)), 0, units);
    if (count == shown_) return;
    shown_ = count;
    // The whole text at the end, so tags after the last unit are not lost.
    setter_(count == units ? text_ : text_.substr(0, count == 0 ? 0 : unitEnds_[count - 1]));
}

}  // namespace engine
