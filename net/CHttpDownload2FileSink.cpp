/*
 * Turns CHttpClient's callbacks into a file on disk. The head decides whether the file is created;
 * each block is checked against the stop request and the progress sink before it is written; and
 * the finish compares the received count with the announced length to set complete_. The file
 * handle is closed on an error, at the finish, or by closeFile().
 */
#include "net/CHttpDownload2FileSink.h"

#include "net/HttpStatus.h"
#include "utility/log/Log.h"

namespace utility {

void CHttpDownload2FileSink::onHttpError(int code, int detail) {
    LOG_TAG("utility::CHttpDownload2FileSink::onHttpError");
    file_.reset();
    writeLog(kLogTag, __LINE__, L"onHttpErro %d, %d", code, detail);
}

bool CHttpDownload2FileSink::onHttpRecvHeader(int64_t length, int status) {
    LOG_TAG("utility::CHttpDownload2FileSink::onHttpRecvHeader");
    // A refused status returns before CreateFileW, so no file is created or truncated.
    if (!isSuccessStatus(status)) {
        writeLog(kLogTag, __LINE__, L"onHttpErro status = %d", status);
        return false;
    }
    // A zero length is treated like a missing one: total_ becomes -1, and the finish then makes no
    // length check.
    if (length > 0) {
        total_ = length;
        writeLog(kLogTag, __LINE__, L"total is %ld",
                 static_cast<long>(static_cast<uint32_t>(total_)));
    } else {
        writeLog(kLogTag, __LINE__, L"setting toltal size");
        total_ = -1;
    }
    received_ = 0;
    // CREATE_ALWAYS truncates any existing file at path.
    file_.reset(::CreateFileW(path_.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file_) {
        writeLog(kLogTag, __LINE__, L"onHttpErro create file error  %d",
                 static_cast<int>(::GetLastError()));
        return false;
    }
    return true;
}

bool CHttpDownload2FileSink::onHttpRecvData(const char* data, int length) {
    LOG_TAG("utility::CHttpDownload2FileSink::onHttpRecvData");
    // A stop request refuses the block before it is counted or written.
    if (stopHolder_ && stopHolder_->isStopRequested()) return false;
    received_ += length;
    // received_ already includes this block when progress is reported, so two full blocks report
    // 32768 and then 65536.
    if (downloadSink_ && !downloadSink_->onDownloadProgress(data, length, received_, total_)) return false;
    DWORD written = 0;
    if (!::WriteFile(file_.get(), data, static_cast<DWORD>(length), &written, nullptr) ||
        written != static_cast<DWORD>(length)) {
        // A full disk shows here, not only as the caller's "download file error".
        writeLog(kLogTag, __LINE__, L"write file error %d, %lu of %d written",
                 static_cast<int>(::GetLastError()), static_cast<unsigned long>(written), length);
        return false;
    }
    return true;
}

void CHttpDownload2FileSink::onHttpFinished() {
    LOG_TAG("utility::CHttpDownload2FileSink::onHttpFinished");
    file_.reset();
    // A connection closed before the announced length has arrived is a failed transfer.
    if (total_ >= 0 && received_ != total_) {
        writeLog(kLogTag, __LINE__, L"download incomplete %I64d of %I64d",
                 received_, total_);
        return;
    }
    complete_ = true;
    writeLog(kLogTag, __LINE__, L"download finish");
}

}  // namespace utility
