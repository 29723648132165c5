/*
 * Runs one download as open, then request, then the sink's completeness check, and always closes
 * the root and the file afterwards. stop() sets the holder's flag, which the sink checks before
 * each block, and closes the root.
 */
#include "net/CHttpDownloader.h"

#include "net/CHttpDownload2FileSink.h"

namespace utility {

bool CHttpDownloader::download(const std::wstring& url, const std::wstring& path, IHttpDownloadSink* downloadSink) {
    close();
    // The flag is cleared only after the earlier transfer's root is closed.
    stopHolder_.stopRequested = false;  // a stop of an earlier transfer does not reach this one
    const std::wstring headerText =
        L"Accept: */*\r\n"
        L"\r\nAccept-Language: zh-CN\r\n"
        L"Content-Type: application/x-www-form-urlencoded\r\n\r\n"
        L"User-Agent: Mozilla/5.0\r\n\r\n";
    CHttpDownload2FileSink sink(path, &stopHolder_, downloadSink);
    bool ok = open(url, headerText, &sink) && request() && sink.complete();
    close();
    sink.closeFile();
    return ok;
}

void CHttpDownloader::stop() {
    stopHolder_.requestStop();
    close();
}

}  // namespace utility
