/*
 * Checks that a zone makes the player a child of its moving object on entry and hands the player
 * to the gameplay manager when the contact ends. Ride is the shared way in; the tests then move
 * the platform or end the contact.
 */
#include "game/player/Map/MovingZoneQXNew.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Instantiate.h"
#include "tests/game/player/Map/EnvironmentMoversFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class MovingZoneTest : public EnvironmentMoversTest {
protected:
    // A zone at x = 10 on the platform it carries the player with.
    MovingZoneTest() { MakeZone(); }
    // The zone is a child of the platform, so destroying the platform takes both. Its box spans x
    // = 8 to 12.
    void MakeZone() {
        platform = GameObject::Create("Platform");
        GameObject& zoneObject = Box("Zone", {10, 1, 0}, {4, 3, 4});
        zoneObject.transform().SetParent(&platform->transform());
        zone = &zoneObject.AddComponent<MovingZoneQXNew>();
        zone->moveTransform = &platform->transform();
    }
    // The assertion here ends only this helper, not the test that called it.
    void Ride() {
        PlayerTransform().SetPosition({10, 0, 0});
        Run(2);
        ASSERT_EQ(PlayerTransform().Parent(), &platform->transform());
    }

    GameObject* platform;
    MovingZoneQXNew* zone;
};

TEST_F(MovingZoneTest, RidesTheMovingObjectWhileInside) {
    Ride();
    platform->transform().SetPosition({0, 0, 3});
    EXPECT_NEAR(PlayerTransform().Position().z, 3, 1e-4f);
}

TEST_F(MovingZoneTest, LeavingOrLosingTheZoneHandsThePlayerToTheGameplayManager) {
    struct Case {
        const char* name;
        std::function<void()> lose;
    };
    const Case cases[] = {
        {"walks out",
         [this] {
             PlayerTransform().SetPosition({30, 0, 0});
         }},
        {"zone switched off", [this] { zone->gameObject().SetActive(false); }},
        {"zone's component off", [this] { zone->SetEnabled(false); }},
        {"platform and zone destroyed", [this] { engine::Destroy(platform); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Parented elsewhere before entering: it still goes back to the manager.
        PlayerTransform().SetParent(&GameObject::Create("Elsewhere")->transform());
        Ride();
        c.lose();
        Run(2);
        // The player was a child of the destroyed platform, so its survival is checked before its
        // parent is read.
        ASSERT_FALSE(motor->gameObject().IsDestroyPending());
        EXPECT_EQ(PlayerTransform().Parent(), &manager->transform());

        // The player stands outside before the new zone is built, so the next Ride is a fresh
        // entry.
        PlayerTransform().SetPosition({30, 0, 0});
        Run(2);
        MakeZone();
    }
}

TEST_F(MovingZoneTest, OnlyThePlayerTagRides) {
    motor->gameObject().SetTag("Untagged");
    PlayerTransform().SetPosition({10, 0, 0});
    Run(2);
    EXPECT_EQ(PlayerTransform().Parent(), &manager->transform());
}

}  // namespace
