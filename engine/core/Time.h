#pragma once
// The frame's clocks, read from the running engine. Game time is scaled and stops at
// scale 0; unscaled and real time keep running while paused. Inside a physics step,
// DeltaTime() is the step length and GameTime() the physics time. Seconds throughout.

namespace engine {

struct TimeState {
    double time = 0;          // game time at this frame
    double deltaTime = 0;     // game time since the last frame
    double unscaledTime = 0;  // real time at this frame since start
    double unscaledDeltaTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;  // time of the last physics step
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a longer frame is cut to this in game time
    int frameCount = 0;
    int targetFrameRate = -1;  // -1: as fast as the platform allows
    bool inFixedStep = false;
};

namespace Time {
float GameTime();
double GameTimeAsDouble();
float DeltaTime();
float UnscaledTime();
float UnscaledDeltaTime();
float RealtimeSinceStartup();
float TimeScale();
void SetTimeScale(float scale);  // negative values are refused as 0
float FixedDeltaTime();
void SetFixedDeltaTime(float seconds);
float FixedTime();
int FrameCount();
int TargetFrameRate();
void SetTargetFrameRate(int fps);
bool InFixedTimeStep();
}  // namespace Time

}  // namespace engine
