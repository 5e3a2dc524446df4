#pragma once
// The game's only road to analytics. Events are held, in the order logged, until the remote
// values have been fetched for the first time, then sent with their names cleaned.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/services/AdService.h"
#include "engine/services/AnalyticsService.h"
#include "modules/zem/Extensions/Singleton.h"

namespace Publisher {

class FirebaseLogger : public ZemExtension::Singleton<FirebaseLogger> {
public:
    bool showLog = true;
    // Minutes of real time still to report this run, ascending.
    std::vector<int> engagementTimes{3, 5, 8, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 90, 120, 150};

    void Fields(engine::FieldVisitor& v) {
        v.Field("showLog", showLog);
        v.Field("engagementTimes", engagementTimes);
    }

    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const engine::AnalyticsParameter& parameter);
    void LogEvent(const std::string& eventName, const std::vector<engine::AnalyticsParameter>& parameters);
    // Runs finish once the remote values have been fetched, in turn with the held events.
    void WaitForFirebaseInit(std::function<void()> finish);
    void TryLog(const std::string& eventName, int count, int compareCount);
    void EditorLog(const std::string& content) const;

    void SetUp() override;
    void Start() override;
    void Update() override;

    // The texts the analytics service expects for these.
    static constexpr const char* SignUpProvider = "local";
    static constexpr const char* AdPlatform = "ad_mediation";

private:
    bool CanSend() const;
    void Send(std::function<void()> send);
    void StartService();
    void OnAdRevenuePaid(const engine::AdInfo& info);

    float timeOpen = 0;
    int interShowCount = 0;
    int rewardShowCount = 0;
    bool serviceStarted = false;
    std::deque<std::function<void()>> held;
};

}  // namespace Publisher
