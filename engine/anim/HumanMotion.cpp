/*
 * Computes humanoid poses from formulas instead of stored clips. SampleMotion turns a phase into
 * two sine curves and feeds them, scaled to degrees and metres, to small helpers that set bone
 * rotations and shift the hips. Bones a motion does not mention keep the rotation of a default
 * HumanoidPose. HumanMotionFromName maps the names used in assets to motions.
 */
#include "engine/anim/HumanMotion.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/core/Mathf.h"

namespace engine {

namespace {
// The size is part of the type, so a new motion needs it raised along with its entry here and its
// case in SampleMotion.
constexpr std::array<std::pair<std::string_view, HumanMotion>, 9> names{{
    {"Idle", HumanMotion::Idle},
    {"Run", HumanMotion::Run},
    {"Jump", HumanMotion::Jump},
    {"Fall", HumanMotion::Fall},
    {"Climb", HumanMotion::Climb},
    {"Action", HumanMotion::Action},
    {"Dance", HumanMotion::Dance},
    {"Dead", HumanMotion::Dead},
    {"Crouch", HumanMotion::Crouch},
}};

// Limbs hang along -Y and the figure faces +Z: a negative X angle swings a limb forward,
// a positive one bends a knee; a positive X angle leans the spine forward.
void Turn(HumanoidPose& pose, HumanBone bone, float x, float y = 0, float z = 0) {
    pose.Local(bone).rotation = Quat::Euler(x, y, z);
}

void RaiseHips(HumanoidPose& pose, float metres) {
    pose.Local(HumanBone::Hips).position.y += metres;
}

void Legs(HumanoidPose& pose, float left, float right, float leftKnee, float rightKnee) {
    Turn(pose, HumanBone::LeftUpperLeg, left);
    Turn(pose, HumanBone::RightUpperLeg, right);
    Turn(pose, HumanBone::LeftLowerLeg, leftKnee);
    Turn(pose, HumanBone::RightLowerLeg, rightKnee);
}

// Spread has opposite signs on the two sides, so one positive value moves both arms away from the
// body.
void Arms(HumanoidPose& pose, float left, float right, float elbows, float spread = 0) {
    Turn(pose, HumanBone::LeftUpperArm, left, 0, -spread);
    Turn(pose, HumanBone::RightUpperArm, right, 0, spread);
    Turn(pose, HumanBone::LeftLowerArm, elbows);
    Turn(pose, HumanBone::RightLowerArm, elbows);
}
}  // namespace

std::optional<HumanMotion> HumanMotionFromName(std::string_view name) {
    for (const auto& [text, motion] : names) {
        if (text == name) return motion;
    }
    return std::nullopt;
}

HumanoidPose SampleMotion(HumanMotion motion, float phase) {
    HumanoidPose pose;
    float cycle = std::sin(phase * 2 * Mathf::PI);  // one swing back and forth per loop
    // Phase has to stay within 0..1: at 0.5 arc peaks at 1, but at 1.5 it would be -1 and bend the
    // joints the wrong way. cycle simply repeats.
    float arc = std::sin(phase * Mathf::PI);        // up and down once per clip
    switch (motion) {
        case HumanMotion::Idle:
            Turn(pose, HumanBone::Spine, 2 * cycle);
            Arms(pose, 0, 0, -5, 5 + 2 * cycle);
            break;
        case HumanMotion::Run:
            Turn(pose, HumanBone::Spine, 12, 6 * cycle);
            // At phase 0.25 cycle is 1: the left leg is 35 degrees forward with its knee at 15,
            // the right 35 back with its knee at 70. max keeps the extra bend to the trailing leg.
            Legs(pose, -35 * cycle, 35 * cycle, 15 + 55 * std::max(0.0f, -cycle),
                 15 + 55 * std::max(0.0f, cycle));
            Arms(pose, 35 * cycle, -35 * cycle, -60, 8);
            // The absolute value gives two bounces per loop, one for each step: 0.01 up as the
            // legs pass, 0.03 down at full stride.
            RaiseHips(pose, 0.04f * std::fabs(std::cos(phase * 2 * Mathf::PI)) - 0.03f);
            break;
        case HumanMotion::Jump:
            Legs(pose, -45 * arc, -30 * arc, 70 * arc, 50 * arc);
            Arms(pose, -120 * arc, -120 * arc, -20, 20);
            break;
        case HumanMotion::Fall:
            Legs(pose, -20 + 10 * cycle, -20 - 10 * cycle, 30, 30);
            Arms(pose, -20, -20, -20, 60 + 10 * cycle);
            break;
        case HumanMotion::Climb:
            Turn(pose, HumanBone::Spine, -5);
            Legs(pose, -45 + 35 * cycle, -45 - 35 * cycle, 70, 70);
            // At cycle 1 the right arm reaches -180 while the right thigh lifts to -80, so hand
            // and knee of one side rise together.
            Arms(pose, -150 + 30 * cycle, -150 - 30 * cycle, -30);
            break;
        case HumanMotion::Action:
            Turn(pose, HumanBone::Spine, 10 * arc, 25 * arc);
            // At mid-clip the right arm is level in front and both elbows are straight.
            Arms(pose, -10, -90 * arc, -20 * (1 - arc), 10);
            break;
        case HumanMotion::Dance:
            RaiseHips(pose, 0.05f * std::fabs(cycle) - 0.05f);
            Turn(pose, HumanBone::Hips, 0, 0, 8 * cycle);
            Legs(pose, -10 * cycle, 10 * cycle, 20, 20);
            Arms(pose, -160, -160, -20, 20 * cycle);
            break;
        case HumanMotion::Dead:
            // Uses neither curve, so the pose is the same at every phase.
            Turn(pose, HumanBone::Hips, -90);
            RaiseHips(pose, -0.8f);
            Arms(pose, 0, 0, 0, 70);
            break;
        case HumanMotion::Crouch:
            RaiseHips(pose, -0.35f);
            Turn(pose, HumanBone::Spine, 25);
            Legs(pose, -75 + 10 * cycle, -75 - 10 * cycle, 110, 110);
            Arms(pose, -20, -20, -40, 10);
            break;
    }
    return pose;
}

}  // namespace engine
