/*
 * Checks the location that OpenServer reports: empty text gives the server folder inside the
 * bundled one, a web address gets a lower-case scheme and a closing slash, and other text stays as
 * it is, even with http in it.
 */
#include "platform/online/open_server.h"

#include <gmock/gmock.h>

namespace {

TEST(OpenServerTest, AnAddressInAnyCaseIsAskedOverTheWebAndAnythingElseIsAFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "bundled/server"},
        {"https://example.com/skyhop", "https://example.com/skyhop/"},
        {"HTTPS://example.com/skyhop", "https://example.com/skyhop/"},
        {"Http://127.0.0.1:8000", "http://127.0.0.1:8000/"},
        {"saved/http://server", "saved/http://server"},
        {"httpserver", "httpserver"},
    };
    for (const auto& [location, expected] : cases) {
        EXPECT_EQ(OpenServer(location, "bundled")->Location(), expected) << location;
    }
}

}  // namespace
