/*
 * Cuts the URL at the first '?' or '#', then removes what stands between "://" and the authority's
 * last '@'.
 */
#include "platform/net/url_check.h"

namespace lt::net {

std::string RedactUrl(std::string_view url) {
    std::string_view kept = url.substr(0, url.find_first_of("?#"));
    size_t authority = kept.find("://");
    if (authority == std::string_view::npos) return std::string(kept);
    authority += 3;
    size_t authorityEnd = kept.find('/', authority);
    size_t at = kept.substr(0, authorityEnd).rfind('@');
    if (at == std::string_view::npos || at < authority) return std::string(kept);
    return std::string(kept.substr(0, authority)) + std::string(kept.substr(at + 1));
}

}  // namespace lt::net
