/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it with its
 * contents on destruction, ignoring removal errors.
 */
#include "playtest/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>

TemporaryFolder::TemporaryFolder() {
    // mkdtemp overwrites the six X characters in place, so the name has to be a writable string.
    std::string name = std::filesystem::temp_directory_path() / "skyhop-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
