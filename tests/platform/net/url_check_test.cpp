#include "platform/net/url_check.h"

#include <gtest/gtest.h>

namespace lt::net {
namespace {

TEST(RedactUrl, DropsCredentialsQueryAndFragment) {
    struct Case {
        const char* url;
        const char* shown;
    };
    for (const Case& c : {
             Case{"https://host.test/path", "https://host.test/path"},
             Case{"https://user:secret@host.test/a?key=abc#frag", "https://host.test/a"},
             Case{"https://host.test/a@b?token=1", "https://host.test/a@b"},
             Case{"http://user@host.test", "http://host.test"},
             Case{"no scheme?q=1", "no scheme"},
         })
        EXPECT_EQ(RedactUrl(c.url), c.shown) << c.url;
}

TEST(CheckUrl, KeepsWebUrlsAndNamesTheReasonForOthers) {
    EXPECT_EQ(CheckUrl("HTTPS://host.test/a?b=1", {}).error, "");
    EXPECT_EQ(CheckUrl("http://127.0.0.1:8080/", {}).url, "http://127.0.0.1:8080/");
    CheckedUrl refused = CheckUrl("ftp://user:pw@host.test/x?k=v", {});
    EXPECT_EQ(refused.error,
              "net: refused URL 'ftp://host.test/x': only http, https and (opted-in) file URLs are allowed");
}

}  // namespace
}  // namespace lt::net
