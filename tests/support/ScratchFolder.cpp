/*
 * Gives a test its own folder under the system's temporary one, and reads and writes files as
 * plain bytes.
 */
#include "support/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorvane {

ScratchFolder::ScratchFolder() : folder(std::filesystem::temp_directory_path() / "quorvane-XXXXXX") {
    // The six X are replaced in place, so `folder` then holds the real name.
    if (!mkdtemp(folder.data())) {
        throw std::runtime_error("cannot make " + folder);
    }
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // With an error code given, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(folder, ignored);
}

void ScratchFolder::write(const std::string& file, const std::string& content) const {
    std::ofstream(pathOf(file), std::ios::binary) << content;
}

std::string readFile(const std::string& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

} // namespace quorvane
