#pragma once
// libcurl's process-wide state: set up once at start-up, released at teardown only while no
// transfer runs. A transfer that outlived its bounded wait (a detached worker inside
// curl_easy_perform) would otherwise run on released global state.
#include <cstddef>

namespace CurlGlobal {

// curl_global_init with CURL_GLOBAL_ALL; true on success. Transfers may start again afterwards.
bool init();
// Releases libcurl's global state unless a transfer is running, which is logged; once released,
// no transfer starts until the next init. True when it was released.
bool cleanupWhenIdle();
// Transfers between their start and their end.
size_t runningTransfers();

// Held by a transfer for as long as it uses libcurl; false when the global state is released.
class Transfer {
public:
    Transfer();
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    explicit operator bool() const { return admitted_; }

private:
    bool admitted_ = false;
};

}  // namespace CurlGlobal
