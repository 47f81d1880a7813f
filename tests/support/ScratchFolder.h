#pragma once

#include <string>

namespace quorvane {

/// A temporary folder that goes when this does.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::string& path() const { return folder; }
    std::string pathOf(const std::string& file) const { return folder + "/" + file; }
    void write(const std::string& file, const std::string& content) const;

private:
    std::string folder;
};

std::string readFile(const std::string& path);

} // namespace quorvane
