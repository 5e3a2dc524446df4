#pragma once
// A show/hide animation with one configuration per state.
#include "modules/zem/GUI/BaseGraphicAnim.h"
#include "modules/zem/GUI/GraphicAnimConfigs.h"

namespace ZemExtension {

template <class T>
class GraphicAnim : public BaseGraphicAnim {
public:
    float delayPlay = 0;  // seconds of real time before a move or scale starts
    T visibleConfigs;
    T hiddenConfigs;

    void SetState(GraphicState state) override { ApplyConfigs(GetConfigs(state)); }
    virtual void ApplyConfigs(const T& configs) = 0;

    const T& GetConfigs(GraphicState state) const {
        return state == GraphicState::Visible ? visibleConfigs : hiddenConfigs;
    }
    const T& GetOpositeConfigs(GraphicState state) const {
        return state == GraphicState::Visible ? hiddenConfigs : visibleConfigs;
    }

    void Fields(engine::FieldVisitor& v) {
        BaseGraphicAnim::Fields(v);
        v.Field("delayPlay", delayPlay);
        v.Field("visibleConfigs", visibleConfigs);
        v.Field("hiddenConfigs", hiddenConfigs);
    }
};

}  // namespace ZemExtension
