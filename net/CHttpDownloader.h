#pragma once
// A WinINet download of one URL into one file, with a stop request another thread may make.
#include <cstdint>
#include <string>

#include "net/CHttpClient.h"
#include "threads/WorkerThread.h"

namespace utility {

class CHttpDownloader : public CHttpClient {
public:
    class IHttpDownloadSink {
    public:
        // Called for each block before it is written; received includes the block, total is
        // -1 when the length is not given. False ends the transfer.
        virtual bool onDownloadProgress(const char* data, int length, int64_t received, int64_t total) = 0;

    protected:
        ~IHttpDownloadSink() = default;
    };

    // Blocking. True when the whole body was received and written to path. A refused status
    // creates no file; after a failure a partly written file stays.
    bool download(const std::wstring& url, const std::wstring& path, IHttpDownloadSink* downloadSink);
    // Any thread: refuses the next block and closes the root handle; does not wait.
    void stop();

private:
    // Never runs a thread: only its stop request is used.
    WorkerThread stopHolder_;
};

}  // namespace utility
