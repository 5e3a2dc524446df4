/*
 * Builds the address of a sheet's values, fetches it and hands the parsed result to a callback.
 * All addresses start at one base shared by the whole process, so SetServiceBase affects only
 * links built after it. The key is appended last, which lets LinkWithoutKey supply both the real
 * address and the text for the log lines.
 */
#include "modules/zem/Sheet/SheetReader.h"

#include <cctype>
#include <cstdio>

#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/services/UrlOpener.h"
#include "modules/zem/Prefs/ZemLogger.h"

namespace ZemExtension::SheetReader {

namespace {

// The local static is built on first use, so the base is ready even for a call made during another
// file's static initialisation.
std::string& ServiceBase() {
    static std::string base = "https://sheets.invalid/v4/spreadsheets/";
    return base;
}

// Outside text must not change the address: everything but unreserved characters is encoded.
std::string Escape(const std::string& part) {
    std::string out;
    // The unsigned type keeps bytes above 127 non-negative, as isalnum requires, and limits %02X
    // to two digits. A space becomes %20, and a two-byte UTF-8 character becomes two such groups.
    for (unsigned char c : part) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the terminating null.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string LinkWithoutKey(const std::string& sheetID, const std::string& sheetName) {
    return ServiceBase() + Escape(sheetID) + "/values/" + Escape(sheetName) + "?key=";
}

const engine::Color SheetValueColor = engine::Color::FromBytes(255, 235, 4);

}  // namespace

void SetServiceBase(std::string base) {
    ServiceBase() = std::move(base);
}

std::string GetLink(const std::string& apiKey, const std::string& sheetID, const std::string& sheetName) {
    return LinkWithoutKey(sheetID, sheetName) + Escape(apiKey);
}

void ReadFromSheet(const std::string& apiKey, const std::string& sheetID, const std::string& sheetName,
                   std::function<void(const SheetData&)> callback) {
    // Stands in for the real address in every message below, with asterisks where the key would
    // be.
    const std::string shown = LinkWithoutKey(sheetID, sheetName) + "***";
    engine::Log::Info("Request data from: " + shown);
    auto request = engine::WebRequest::Get(GetLink(apiKey, sheetID, sheetName));
    // The lambda takes its own copies of request and shown, because the locals are gone by the
    // time it runs.
    request->OnCompleted([request, shown, callback = std::move(callback)](engine::AsyncOperation&) {
        // Stays empty on both failure paths, so the loop below logs nothing and the callback gets
        // a valid object either way.
        SheetData data;
        if (request->Result() != engine::WebResult::Success) {
            engine::Log::Error("Sheet request failed: " + shown);
        } else if (std::optional<SheetData> parsed = SheetData::Parse(request->Text())) {
            data = std::move(*parsed);
        } else {
            engine::Log::Error("Sheet reply is not a values reply: " + shown);
        }
        for (const auto& row : data.values) {
            if (row.size() >= 2) ZemLogger::Log("[Sheet value] " + row[0] + ": " + row[1], SheetValueColor);
        }
        // Written after a failure too: it marks the end of the request, not its success.
        engine::Log::Info("Requested data from: " + shown);
        if (callback) callback(data);
    });
}

void OpenLink(const std::string& apiKey, const std::string& sheetID, const std::string& sheetName) {
    if (auto* opener = engine::Engine::FindSystem<engine::UrlOpener>())
        opener->OpenUrl(GetLink(apiKey, sheetID, sheetName));
}

}  // namespace ZemExtension::SheetReader
