/*
 * Runs libcurl transfers for KVCurlDownloader: a POST whose reply is gathered in a growable memory
 * buffer, and a download streamed into a file with throttled progress reports. Each call first
 * takes a CurlGlobal::Transfer, creates an easy handle only if that transfer was admitted, applies
 * the shared options from tlsOptions, and blocks in curl_easy_perform. The write and progress
 * callbacks reach their state through the user pointers set on the handle: the buffer, the file
 * handle or the ProgressContext. All of these live on the calling stack for the length of the
 * transfer. Because the Transfer is declared first, the easy handle is cleaned up before its
 * admission ends.
 */
#define CURL_DISABLE_DEPRECATION  // the progress function of libcurl's older signature
#include "net/KVCurlDownloader.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "net/CurlGlobal.h"
#include "net/HttpStatus.h"
#include "utility/file/FileOps.h"
#include "utility/handle/UniqueHandle.h"
#include "utility/log/Log.h"
#include "utility/text/Ansi.h"
#include "utility/text/Utf.h"

namespace {

// Limits only the connection phase (8000 ms); no option set in this file caps the time a transfer
// may take once it has connected.
constexpr long kConnectTimeoutMs = 8000;
constexpr curl_off_t kMaxRecvSpeed = 20971520;  // 20 MiB/s
// Used by downloadFile only; one redirect past this makes libcurl fail with
// CURLE_TOO_MANY_REDIRECTS, which counts as a broken-off transfer and keeps whatever was written.
constexpr long kMaxRedirects = 5;
// A progress report is passed on only when more than this many milliseconds have passed since the
// last one.
constexpr DWORD kProgressIntervalMs = 1000;

void freeBytes(char* bytes) { std::free(bytes); }

// The response of a request as it arrives. Grown with realloc, so that running out of memory is
// a failed append instead of an exception inside libcurl's callback.
struct ResponseBuffer {
    // Null until the first successful append, so a reply with no body leaves it null with size 0.
    utility::UniqueAny<utility::NullTraits<char*, freeBytes>> data;
    size_t size = 0;

    // False, with the buffer as it was, when the memory cannot be had.
    bool append(const void* bytes, size_t n) {
        // Saturates instead of wrapping: with size = SIZE_MAX - 1 and n = 4 the sum would wrap to
        // 2, a block too small for the copy, while SIZE_MAX makes realloc fail and the append
        // return false.
        const size_t wanted = size + n < size ? SIZE_MAX : size + n;
        auto* grown = static_cast<char*>(std::realloc(data.get(), wanted));
        if (!grown) return false;
        (void)data.release();  // realloc has taken the old block
        data.reset(grown);
        std::memcpy(grown + size, bytes, n);
        size += n;
        return true;
    }
};

// Lives on downloadFile's stack and reaches ProgressCallback through the progress data pointer;
// lastReportTick starts at 0, so the first report waits only until GetTickCount exceeds 1000.
struct ProgressContext {
    DWORD lastReportTick = 0;
    PercentFunction progress;
};

// No handle once libcurl's global state is released: the transfer then fails as "curl init error".
struct EasyHandle {
    // Admission is tested before curl_easy_init, so no easy handle is created on released global
    // state.
    explicit EasyHandle(const CurlGlobal::Transfer& transfer) : curl(transfer ? ::curl_easy_init() : nullptr) {}
    EasyHandle(const EasyHandle&) = delete;
    EasyHandle& operator=(const EasyHandle&) = delete;
    CURL* curl;
    ~EasyHandle() {
        if (curl) ::curl_easy_cleanup(curl);
    }
};

struct HeaderList {
    curl_slist* list = nullptr;
    // curl_slist_free_all accepts a null list, so a HeaderList that was never appended to needs no
    // check.
    ~HeaderList() { ::curl_slist_free_all(list); }
};

void applyTlsOptions(CURL* curl) {
    // Each value is passed as a long, the argument type libcurl expects for these options.
    for (const KVCurlDownloader::LongOption& o : KVCurlDownloader::tlsOptions()) ::curl_easy_setopt(curl, o.option, o.value);
}

}  // namespace

// Returning anything other than the byte count makes libcurl stop with a write error, so a failed
// append ends the POST with false and the caller's response untouched.
size_t WriteMemoryCallbackPost(void* contents, size_t size, size_t nmemb, void* userp) {
    LOG_TAG("WriteMemoryCallbackPost");
    auto* buffer = static_cast<ResponseBuffer*>(userp);
    size_t n = size * nmemb;
    if (!buffer->append(contents, n)) {
        writeLog(kLogTag, __LINE__, L"not enough memory error %d", static_cast<int>(::GetLastError()));
        return 0;
    }
    return n;
}

// userp is the file HANDLE from downloadFile; a failed or short write returns 0, which aborts the
// transfer, and the file keeps what was written before it.
size_t WriteFileCallback(void* contents, size_t size, size_t nmemb, void* userp) {
    LOG_TAG("WriteFileCallback");
    size_t n = size * nmemb;
    DWORD written = 0;
    if (!::WriteFile(static_cast<HANDLE>(userp), contents, static_cast<DWORD>(n), &written, nullptr) || written != n) {
        writeLog(kLogTag, __LINE__, L"write file error %d, %lu of %lu written",
                 static_cast<int>(::GetLastError()), static_cast<unsigned long>(written), static_cast<unsigned long>(n));
        return 0;
    }
    return n;
}

// The double-based signature enabled by CURL_DISABLE_DEPRECATION; it returns 0 on every path, so
// it never aborts the transfer.
int ProgressCallback(void* clientp, double dltotal, double dlnow, double, double) {
    auto* context = static_cast<ProgressContext*>(clientp);
    // A total near 0 means libcurl does not know the size yet; skipping it avoids a division by
    // zero.
    if (dltotal > -0.1 && dltotal < 0.1) return 0;
    // Example: dlnow 1500 of dltotal 6000 gives 25.
    int percent = static_cast<int>(dlnow / dltotal * 100);
    // A complete transfer would give 100; completion is signalled by downloadFile's return
    // instead.
    if (percent >= 100) percent = 99;
    DWORD now = ::GetTickCount();
    // Unsigned subtraction stays right across GetTickCount's 49.7-day wrap: now 200 after
    // lastReportTick 4294967000 gives 496.
    if (now - context->lastReportTick <= kProgressIntervalMs) return 0;
    context->lastReportTick = now;
    if (context->progress) context->progress(percent);
    return 0;
}

// A function-local static, built once on the first call even with concurrent callers, then shared
// by every handle.
const std::vector<KVCurlDownloader::LongOption>& KVCurlDownloader::tlsOptions() {
    static const std::vector<LongOption> options = {
        {CURLOPT_SSL_VERIFYPEER, 1L},
        {CURLOPT_SSL_VERIFYHOST, 2L},
        {CURLOPT_SSL_OPTIONS, static_cast<long>(CURLSSLOPT_REVOKE_BEST_EFFORT)},
    };
    return options;
}

bool KVCurlDownloader::postRequest(const std::string& url, const std::string& body,
                                   const std::vector<std::string>& headers, std::string& response) {
    // An empty result of the conversion sends an empty body.
    return postUtf8Request(url, utility::toUtf8(utility::fromAnsi(body)), headers, response);
}

// Blocks the calling thread for the whole POST, and the response is written only on CURLE_OK,
// whatever HTTP status came back. An explicit POSTFIELDSIZE sends a body containing NUL bytes
// whole, and NOSIGNAL keeps libcurl from using signals on these arbitrary threads.
bool KVCurlDownloader::postUtf8Request(const std::string& url, const std::string& utf8Body,
                                       const std::vector<std::string>& headers, std::string& response) {
    // Logged as the post whichever entry took it: readers of the run log know it by that name.
    static constexpr const char kLogTag[] = "KVCurlDownloader::postRequest";
    writeLog(kLogTag, __LINE__, L"KVCurlDownloader::postRequest start");
    CurlGlobal::Transfer transfer;
    EasyHandle easy(transfer);
    if (!easy.curl) {
        writeLog(kLogTag, __LINE__, L"curl init error");
        return false;
    }
    CURL* curl = easy.curl;
    ResponseBuffer buffer;
    HeaderList headerList;
    // The JSON content type goes first, so each caller header follows it in the request.
    headerList.list = ::curl_slist_append(headerList.list, "Content-Type:application/json;charset=UTF-8");
    for (const std::string& line : headers) headerList.list = ::curl_slist_append(headerList.list, line.c_str());

    ::curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteMemoryCallbackPost);
    ::curl_easy_setopt(curl, CURLOPT_WRITEDATA, &buffer);
    ::curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    applyTlsOptions(curl);
    ::curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    ::curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList.list);
    ::curl_easy_setopt(curl, CURLOPT_POST, 1L);
    ::curl_easy_setopt(curl, CURLOPT_POSTFIELDS, utf8Body.c_str());
    ::curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(utf8Body.size()));
    ::curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    ::curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    ::curl_easy_setopt(curl, CURLOPT_URL, url.c_str());

    // The handle refers to the body and the header list without copying them; both outlive this
    // call, as a caller's reference and a local.
    CURLcode code = ::curl_easy_perform(curl);
    bool ok = code == CURLE_OK;
    if (!ok) {
        writeLog(kLogTag, __LINE__, L"curl download error %s",
                 utility::fromAnsi(::curl_easy_strerror(code)).c_str());
    } else {
        writeLog(kLogTag, __LINE__, L"curl download sucess %d", static_cast<int>(buffer.size));
        // buffer.data is null when no byte arrived, which gives an empty response.
        response.assign(buffer.data ? buffer.data.get() : "", buffer.size);
    }
    return ok;
}

bool KVCurlDownloader::downloadFile(const std::wstring& path, const std::string& url, PercentFunction progress) {
    LOG_TAG("KVCurlDownloader::downloadFile");
    writeLog(kLogTag, __LINE__, L"KVCurlDownloader::downloadfile start");
    CurlGlobal::Transfer transfer;
    EasyHandle easy(transfer);
    if (!easy.curl) {
        writeLog(kLogTag, __LINE__, L"curl init error");
        return false;
    }
    CURL* curl = easy.curl;
    // CREATE_ALWAYS empties an existing file, so once this succeeds its earlier contents are gone
    // whatever the transfer does.
    utility::UniqueFileHandle file(::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                                                 FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        writeLog(kLogTag, __LINE__, L"openfile error path : %s. %d", path.c_str(),
                 static_cast<int>(::GetLastError()));
        return false;
    }
    ProgressContext context;
    // Moved into context, which the progress data pointer hands to ProgressCallback; libcurl
    // leaves that callback off by default, and NOPROGRESS 0 below turns it on.
    context.progress = std::move(progress);

    ::curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteFileCallback);
    ::curl_easy_setopt(curl, CURLOPT_WRITEDATA, static_cast<void*>(file.get()));
    ::curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // An error status ends the transfer before its page is written; a status that slips through
    // (an unfollowed redirect, an authentication answer) is refused once the transfer is over.
    ::curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    applyTlsOptions(curl);
    ::curl_easy_setopt(curl, CURLOPT_MAX_RECV_SPEED_LARGE, kMaxRecvSpeed);
    ::curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    ::curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    ::curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    ::curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    ::curl_easy_setopt(curl, CURLOPT_PROGRESSDATA, &context);
    ::curl_easy_setopt(curl, CURLOPT_PROGRESSFUNCTION, &ProgressCallback);
    ::curl_easy_setopt(curl, CURLOPT_URL, url.c_str());

    CURLcode code = ::curl_easy_perform(curl);
    // Stays 0 when no response arrived, as after a failed connection.
    long status = 0;
    ::curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // Closed before removeFile, since the file was opened without FILE_SHARE_DELETE and could not
    // be deleted while this handle is open.
    file.reset();
    // Cases: a 404 under FAILONERROR gives CURLE_HTTP_RETURNED_ERROR and is refused; an unfollowed
    // 304 gives CURLE_OK with status 304 and is refused; a timeout gives another code and fails
    // without being refused, so the partial file stays.
    const bool refused = code == CURLE_HTTP_RETURNED_ERROR || (code == CURLE_OK && !utility::isSuccessStatus(status));
    const bool ok = code == CURLE_OK && !refused;
    if (refused) {
        // The server answered, but not with the file: nothing of its answer stays at path.
        writeLog(kLogTag, __LINE__, L"download error http status %d", static_cast<int>(status));
        utility::ufile::removeFile(path);
    } else if (!ok) {
        std::wstring text = utility::fromAnsi(::curl_easy_strerror(code));
        writeLog(kLogTag, __LINE__, L"download error %s", text.c_str());
        writeLog(kLogTag, __LINE__, L"curl download file error %s", text.c_str());
    } else {
        writeLog(kLogTag, __LINE__, L"curl download  file sucess");
    }
    return ok;
}
