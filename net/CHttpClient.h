#pragma once
// One blocking HTTP(S) GET over WinINet that hands what it receives to a sink. The transfer
// runs on the calling thread; close() may also be called from another thread to end it.
#include <windows.h>
#include <wininet.h>

#include <cstdint>
#include <mutex>
#include <string>

#include "utility/handle/UniqueHandle.h"

namespace utility {

class CHttpClient {
public:
    // The step of a transfer that failed: the code onHttpError reports.
    enum ErrorStep : int {
        kStepOpen = 0,         // InternetOpenW
        kStepSplitUrl = 1,     // InternetCrackUrlW
        kStepConnect = 2,      // InternetConnectW
        kStepSendRequest = 6,  // HttpOpenRequestW or HttpSendRequestW
        kStepReadStatus = 7,   // the response's status code
    };

    class IHttpClientSink {
    public:
        // A step failed: code is an ErrorStep; detail is the system's last error.
        virtual void onHttpError(int code, int detail) = 0;
        // The response head arrived; length is -1 when the response gives none. False refuses
        // the body.
        virtual bool onHttpRecvHeader(int64_t length, int status) = 0;
        // One block of the body; false ends the transfer.
        virtual bool onHttpRecvData(const char* data, int length) = 0;
        // The whole body has arrived.
        virtual void onHttpFinished() = 0;

    protected:
        ~IHttpClientSink() = default;
    };

    CHttpClient() = default;
    CHttpClient(const CHttpClient&) = delete;
    CHttpClient& operator=(const CHttpClient&) = delete;
    ~CHttpClient() { close(); }

    // Opens the root handle and splits url. The sink is not owned and must outlive request().
    bool open(const std::wstring& url, const std::wstring& headerText, IHttpClientSink* sink);
    // Sends the GET and streams the body to the sink; true when the body was received whole.
    bool request();
    // Closes the root handle, which ends a transfer that another thread is running. Waits a
    // bounded time for the handle's lock (a worker ended by force may have died holding it);
    // when that runs out the handle is left open and the abandonment logged.
    void close();

private:
    bool _httpRecv(HINTERNET request);

    friend struct CHttpClientTestAccess;

    std::timed_mutex rootLock_;
    UniqueInternet root_;
    // Counts closes, so a transfer knows whether its handles died with a closed root.
    unsigned rootGeneration_ = 0;

    std::wstring host_;
    INTERNET_PORT port_ = 0;
    std::wstring path_;
    std::wstring headerText_;
    bool secure_ = false;
    IHttpClientSink* sink_ = nullptr;
};

}  // namespace utility
