/*
 * Ties a uniquely named folder to an object's lifetime.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <string>

namespace lt::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lifetrail-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern becomes the real path.
    if (!mkdtemp(pattern.data())) throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
    _path = pattern;
}

TempDir::~TempDir() {
    // With an error code, a failed removal doesn't throw.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace lt::test
