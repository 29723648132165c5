/*
 * Performs one blocking GET. open() creates the root handle under rootLock_ and splits the URL
 * into host, port, path and scheme; request() then connects, sends, reads the status and length,
 * and passes the body to the sink block by block. close(), from any thread, destroys the root and
 * bumps rootGeneration_. request() compares that count after its own steps, so it releases the
 * child handles that died with the root instead of closing them. open() must come before
 * request().
 */
#include "net/CHttpClient.h"

#include <chrono>
#include <cwctype>
#include <memory>

#include "utility/log/Log.h"

namespace utility {
namespace {
// Each InternetReadFile call asks for at most 32768 bytes, the size of the single heap buffer
// _httpRecv uses.
constexpr DWORD kReadBlock = 32768;
// A host longer than this does not fit the buffer, so the split fails and is reported as
// kStepSplitUrl.
constexpr DWORD kHostCapacity = 255;
// How long close() waits for the root handle's lock, like the other locks a terminated worker
// may leave behind.
constexpr auto kRootLockWait = std::chrono::milliseconds(1000);

// Request flags: reload, no cache write, pragma no-cache, async cache, binary transfer. The
// flags that ignore invalid certificate names and dates are left out on purpose: a downloaded
// package is run with administrator rights, so its server must prove who it is.
constexpr DWORD kRequestFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_PRAGMA_NOCACHE |
                                INTERNET_FLAG_CACHE_ASYNC | INTERNET_FLAG_TRANSFER_BINARY;

bool startsWithNoCase(const std::wstring& text, const wchar_t* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= text.size() || std::towlower(text[i]) != std::towlower(prefix[i])) return false;
    }
    return true;
}
}  // namespace

bool CHttpClient::open(const std::wstring& url, const std::wstring& headerText, IHttpClientSink* sink) {
    // The sink is stored before anything can fail, so errors from open() itself reach it.
    sink_ = sink;
    {
        std::lock_guard<std::timed_mutex> lock(rootLock_);
        root_.reset(::InternetOpenW(L"", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
        if (!root_) {
            if (sink_) sink_->onHttpError(kStepOpen, static_cast<int>(::GetLastError()));
            return false;
        }
    }
    wchar_t host[kHostCapacity + 1] = {};
    URL_COMPONENTSW parts = {};
    parts.dwStructSize = sizeof parts;
    parts.lpszHostName = host;
    // dwHostNameLength passes the buffer's capacity in and gets the host's length back, which
    // host_ is then built from.
    parts.dwHostNameLength = kHostCapacity;
    parts.dwUrlPathLength = 1;  // a pointer into url
    if (!::InternetCrackUrlW(url.c_str(), static_cast<DWORD>(url.size()), 0, &parts)) {
        if (sink_) sink_->onHttpError(kStepSplitUrl, static_cast<int>(::GetLastError()));
        return false;
    }
    host_.assign(host, parts.dwHostNameLength);
    port_ = parts.nPort;
    // The path runs from the split point to the end of url, so any query string stays with it.
    path_ = parts.lpszUrlPath ? std::wstring(static_cast<const wchar_t*>(parts.lpszUrlPath), url.c_str() + url.size()) : std::wstring();
    headerText_ = headerText;
    // Only the scheme decides INTERNET_FLAG_SECURE in request(); the port is whatever the split
    // returned.
    secure_ = startsWithNoCase(url, L"https://");
    return true;
}

bool CHttpClient::request() {
    unsigned generation;
    HINTERNET root;
    {
        // The root and its generation are read together under the lock. The root is then used
        // without the lock, so close() can end it while the transfer runs.
        std::lock_guard<std::timed_mutex> lock(rootLock_);
        root = root_.get();
        generation = rootGeneration_;
    }
    UniqueInternet connection(
        root ? ::InternetConnectW(root, host_.c_str(), port_, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 1) : nullptr);
    UniqueInternet request;
    // Children die with a root that close() ended from another thread: never close them twice.
    auto forgetIfOrphaned = [&] {
        std::lock_guard<std::timed_mutex> lock(rootLock_);
        // A changed count means close() ran after the snapshot above; the released handles are
        // then dropped without being closed when their owners leave scope.
        if (rootGeneration_ != generation) {
            request.release();
            connection.release();
        }
    };
    if (!connection) {
        if (sink_) sink_->onHttpError(kStepConnect, static_cast<int>(::GetLastError()));
        return false;
    }
    const wchar_t* accept[] = {L"*/*", nullptr};
    request.reset(::HttpOpenRequestW(connection.get(), L"GET", path_.c_str(), L"HTTP/1.1", nullptr, accept,
                                     kRequestFlags | (secure_ ? INTERNET_FLAG_SECURE : 0), 1));
    if (!request || !::HttpSendRequestW(request.get(), headerText_.c_str(), static_cast<DWORD>(headerText_.size()),
                                        nullptr, 0)) {
        if (sink_) sink_->onHttpError(kStepSendRequest, static_cast<int>(::GetLastError()));
        forgetIfOrphaned();
        return false;
    }
    DWORD status = 0, size = sizeof status;
    if (!::HttpQueryInfoW(request.get(), HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr)) {
        if (sink_) sink_->onHttpError(kStepReadStatus, static_cast<int>(::GetLastError()));
        forgetIfOrphaned();
        return false;
    }
    DWORD length32 = 0;
    size = sizeof length32;
    int64_t length = -1;
    if (::HttpQueryInfoW(request.get(), HTTP_QUERY_CONTENT_LENGTH | HTTP_QUERY_FLAG_NUMBER, &length32, &size, nullptr))
        length = length32;
    // Without a sink nothing is read and the result is false; a head the sink refuses skips the
    // body entirely.
    bool ok = sink_ && sink_->onHttpRecvHeader(length, static_cast<int>(status)) && _httpRecv(request.get());
    forgetIfOrphaned();
    return ok;
}

bool CHttpClient::_httpRecv(HINTERNET request) {
    LOG_TAG("utility::CHttpClient::_httpRecv");
    // The nothrow allocation turns a lack of memory into a plain false, with no error sent to the
    // sink.
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kReadBlock]);
    if (!buffer) return false;
    for (;;) {
        DWORD read = 0;
        if (!::InternetReadFile(request, buffer.get(), kReadBlock, &read)) {
            writeLog(kLogTag, __LINE__, L"recv error!");
            return false;
        }
        // A successful read of zero bytes is the end of the body, and it is the only path that
        // calls onHttpFinished.
        if (read == 0) {
            writeLog(kLogTag, __LINE__, L"recv finish!");
            sink_->onHttpFinished();
            return true;
        }
        if (!sink_->onHttpRecvData(buffer.get(), static_cast<int>(read))) {
            writeLog(kLogTag, __LINE__, L"recv stop");
            return false;
        }
    }
}

void CHttpClient::close() {
    LOG_TAG("utility::CHttpClient::close");
    std::unique_lock<std::timed_mutex> lock(rootLock_, kRootLockWait);
    if (!lock.owns_lock()) {
        writeLog(kLogTag, __LINE__, L"root lock abandoned after %d ms: root handle left open",
                 static_cast<int>(kRootLockWait.count()));
        return;
    }
    // The count moves only when a root existed, so a close with no root open, such as a second
    // close, changes nothing for a later transfer.
    if (root_) ++rootGeneration_;
    root_.reset();
}

}  // namespace utility
