#pragma once
// The libcurl client: one blocking POST of a JSON body and one blocking file download, each
// with its own easy handle, callable from any thread. libcurl's global initialisation belongs
// to start-up and teardown (CurlGlobal), never to this class; a transfer counts as running there.
#include <curl/curl.h>

#include <functional>
#include <string>
#include <vector>

// Receives a download's progress as a whole percent, 0 to 99; may be empty.
using PercentFunction = std::function<void(int)>;

class KVCurlDownloader {
public:
    // POSTs body (in the ANSI code page; sent as UTF-8) with "Content-Type:application/json;
    // charset=UTF-8" and then headers. True when the transfer completed, whatever the status;
    // response then holds the reply body. On false response is left as it was.
    static bool postRequest(const std::string& url, const std::string& body, const std::vector<std::string>& headers,
                            std::string& response);
    // The same with a body that is UTF-8 already (the analytics bodies), sent unchanged.
    static bool postUtf8Request(const std::string& url, const std::string& utf8Body,
                                const std::vector<std::string>& headers, std::string& response);
    // Downloads url (ANSI code page) into path, emptying an existing file first. True when the
    // transfer completed with a 2xx status (after redirects) and every byte was written. Progress
    // at most once a second, never 100. Any other status fails and removes the file; a transfer
    // that breaks off leaves the partial file.
    static bool downloadFile(const std::wstring& path, const std::string& url, PercentFunction progress);

    struct LongOption {
        CURLoption option;
        long value;
    };
    // Certificate checks of every handle: peer and host verified, revocation best-effort so
    // that a network without the revocation servers still works.
    static const std::vector<LongOption>& tlsOptions();
};
