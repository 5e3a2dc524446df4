#pragma once
// Lays its children out in a row along the chosen axes (the same step on each).
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "modules/zem/Sort/SortExtension.h"

namespace ZemExtension {

class ObjectsSort : public engine::Behaviour {
public:
    bool Active = true;
    SortAnchor sortMode = SortAnchor::First;
    bool sortByX = false;
    float distanceBetweenX = 0;
    bool sortByY = false;
    float distanceBetweenY = 0;
    bool sortByZ = false;
    float distanceBetweenZ = 0;

    void Sort();

    void Fields(engine::FieldVisitor& v) {
        v.Field("Active", Active);
        v.Field("sortMode", sortMode);
        v.Field("sortByX", sortByX);
        v.Field("distanceBetweenX", distanceBetweenX);
        v.Field("sortByY", sortByY);
        v.Field("distanceBetweenY", distanceBetweenY);
        v.Field("sortByZ", sortByZ);
        v.Field("distanceBetweenZ", distanceBetweenZ);
    }
};

}  // namespace ZemExtension
