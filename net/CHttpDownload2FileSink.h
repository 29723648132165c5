#pragma once
// The client sink of a download: checks the status, creates the file once the head is
// accepted, writes each block and forwards progress. One per transfer, on the stack.
#include <windows.h>

#include <cstdint>
#include <string>

#include "net/CHttpDownloader.h"
#include "utility/handle/UniqueHandle.h"

namespace utility {

class CHttpDownload2FileSink : public CHttpClient::IHttpClientSink {
public:
    CHttpDownload2FileSink(const std::wstring& path, const WorkerThread* stopHolder,
                           CHttpDownloader::IHttpDownloadSink* downloadSink)
        : path_(path), stopHolder_(stopHolder), downloadSink_(downloadSink) {}

    void onHttpError(int code, int detail) override;
    bool onHttpRecvHeader(int64_t length, int status) override;
    bool onHttpRecvData(const char* data, int length) override;
    void onHttpFinished() override;

    void closeFile() { file_.reset(); }
    // The body arrived whole: finished, and as long as announced when a length was given.
    bool complete() const { return complete_; }

private:
    UniqueFileHandle file_;
    std::wstring path_;
    const WorkerThread* stopHolder_;
    CHttpDownloader::IHttpDownloadSink* downloadSink_;
    int64_t received_ = 0;
    int64_t total_ = -1;
    bool complete_ = false;
};

}  // namespace utility
