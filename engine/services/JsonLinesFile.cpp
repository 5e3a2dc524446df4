/*
 * Appends one line per call, opening the file anew each time.
 */
#include "engine/services/JsonLinesFile.h"

#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

void JsonLinesFile::Append(const std::string& line) {
    std::error_code ignored;
    std::filesystem::create_directories(path_.parent_path(), ignored);
    std::ofstream out(path_, std::ios::app);
    out << line << '\n';
    // Flushing first lets the check below see errors of the buffered write.
    out.flush();
    if (!out) Log::Error("Cannot write to " + path_.string());
}

}  // namespace engine
