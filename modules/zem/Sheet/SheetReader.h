#pragma once
// Fetches a spreadsheet's cell values over the web. The API key is never logged.
#include <functional>
#include <string>

#include "modules/zem/Sheet/SheetData.h"

namespace ZemExtension::SheetReader {

// The values service's address up to and including "/v4/spreadsheets/".
void SetServiceBase(std::string base);
// base + sheetID + "/values/" + sheetName + "?key=" + apiKey, each part percent-encoded.
std::string GetLink(const std::string& apiKey, const std::string& sheetID, const std::string& sheetName);
// Calls back on the main thread on a later frame; with an empty SheetData when the
// request fails or the reply is not the service's JSON.
void ReadFromSheet(const std::string& apiKey, const std::string& sheetID, const std::string& sheetName,
                   std::function<void(const SheetData&)> callback);
// Opens the address in the desktop's browser.
void OpenLink(const std::string& apiKey, const std::string& sheetID, const std::string& sheetName);

}  // namespace ZemExtension::SheetReader
