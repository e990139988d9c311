/*
 * Follows Linux's /proc/self/exe link to the running binary and drops the file name from its path.
 */
#include <system_error>

#include "app/content_folder.hpp"

namespace app {

std::filesystem::path binaryFolder() {
    std::error_code error;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : binary.parent_path();
}

}  // namespace app
