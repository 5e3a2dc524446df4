/*
 * Holds its pages by value in one ordered vector and hands that vector to the visitor under the
 * single name Datas.
 */
#pragma once
// A set of tutorial pages.
#include <vector>

#include "engine/data/DataAsset.h"
#include "game/core/Datas/TutorialContent.h"

class TutorialDataNew : public engine::DataAsset {
public:
    std::vector<TutorialContent> Datas;

    void Fields(engine::FieldVisitor& v) override { v.Field("Datas", Datas); }
};
