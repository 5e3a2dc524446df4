/*
 * Gives publisher tests a set of local services whose inputs and outputs are plain files in one
 * data folder. The constructor prepares preferences and quick default settings, a test may adjust
 * them, and AddServices then builds the services from them. Managers are made with Create, time is
 * advanced with the step helpers, and the results are read back from the JSON line files.
 */
#pragma once
// The local services over a fresh data folder and an in-memory preference store; the service
// settings may be changed before AddServices.
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Prefs.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalAttribution.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/DataFolderFixture.h"

namespace Publisher::testing {

class PublisherFixture : public engine::testing::DataFolderFixture {
protected:
    PublisherFixture() {
        engine.AddSystem<engine::TweenSystem>();
        // The switch comes first so that DeleteAll empties the in-memory store and not the one in
        // use before it.
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
        settings.ads.initSeconds = 0.5;
        settings.ads.showSeconds = 2;
        settings.ads.networkName = "TestNet";
        for (auto& format : settings.ads.formats)
            format = {1, 1, 0.25};
        settings.remoteConfig.fetchSeconds = 2;
    }

    // Before a dot, engine is the inherited object; before a double colon it is the namespace,
    // because that lookup ignores variables. The pointers ads and remote are null until this has
    // run.
    void AddServices() {
        ads = &engine.AddSystem<engine::LocalAdNetwork>(engine, settings.ads, engine::DisplayMode::Headless);
        remote = &engine.AddSystem<engine::LocalRemoteConfig>(engine, settings.remoteConfig, dataFolder);
        engine.AddSystem<engine::LocalAnalytics>(dataFolder);
        engine.AddSystem<engine::LocalAttribution>(dataFolder);
    }

    // The server's values: one JSON object of keys.
    void SetServerValues(const nlohmann::json& values) const {
        // The temporary stream truncates the file and closes it at the end of the statement, so a
        // call replaces the earlier set of values and the file is complete before the next step.
        std::ofstream(dataFolder / engine::LocalRemoteConfig::FileName) << values.dump();
    }

    // A component set up before its creation hook runs.
    template <class T>
    T& Create(const std::function<void(T&)>& configure = {}) {
        engine::GameObject* object = engine::GameObject::Create(typeid(T).name());
        // The object stays inactive until configure has run; activating it then lets the creation
        // hook see the values set.
        object->SetActive(false);
        T& component = object->AddComponent<T>();
        if (configure) configure(component);
        object->SetActive(true);
        return component;
    }

    // One second is 60 steps, so 0.5 s gives 30; rounding keeps a product just below a whole
    // number from losing a step.
    void StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }
    // Real time, which goes on while the time scale is 0.
    double Now() { return engine.TimeData().unscaledTime; }

    // Expects one JSON document per line; a malformed line makes parse throw and so fails the
    // test.
    std::vector<nlohmann::ordered_json> ReadJsonLines(const char* fileName) const {
        std::vector<nlohmann::ordered_json> lines;
        for (const auto& line : ReadLines(fileName))
            lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }
    // Names of the events sent to analytics, in order.
    std::vector<std::string> SentEvents() const {
        std::vector<std::string> names;
        for (const auto& line : ReadJsonLines(engine::LocalAnalytics::FileName)) {
            if (line.contains("event")) names.push_back(line["event"]);
        }
        return names;
    }

    engine::ServiceSettings settings;
    engine::LocalAdNetwork* ads = nullptr;
    engine::LocalRemoteConfig* remote = nullptr;
};

}  // namespace Publisher::testing
