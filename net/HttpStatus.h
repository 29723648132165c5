#pragma once
// Which HTTP status a download accepts: only 2xx. An error page (404, 500 ...) or a redirect that
// was not followed is no file to keep, on either transfer path.

namespace utility {

constexpr bool isSuccessStatus(long status) { return status >= 200 && status <= 299; }

}  // namespace utility
