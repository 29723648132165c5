#pragma once
// Resource identifiers of downloader.exe.
#define IDI_DOWNLOADER 108
#define IDR_SKIN_ARCHIVE 129
