// Test set-up helper: adds a DER certificate to the Root store of the machine it runs on
// (the test Wine prefix), so WinINet verifies the local test servers for real.
// Usage: add-root-cert.exe CERT.der
#include <windows.h>
#include <wincrypt.h>

#include <cstdio>
#include <cwchar>
#include <vector>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        fwprintf(stderr, L"usage: add-root-cert CERT.der\n");
        return 2;
    }
    std::FILE* f = ::_wfopen(argv[1], L"rb");
    if (!f) {
        fwprintf(stderr, L"cannot open %ls\n", argv[1]);
        return 1;
    }
    std::vector<BYTE> der;
    BYTE buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) der.insert(der.end(), buffer, buffer + n);
    std::fclose(f);
    if (!::CertAddEncodedCertificateToSystemStoreW(L"Root", der.data(), static_cast<DWORD>(der.size()))) {
        fwprintf(stderr, L"CertAddEncodedCertificateToSystemStoreW failed: %lu\n", ::GetLastError());
        return 1;
    }
    return 0;
}
