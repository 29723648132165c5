/*
 * Turns each line of recorded.jsonl in the servers' work folder into a Recorded, parsing the
 * stored body again as JSON. waitForRecords polls that reading for one path, and header looks a
 * header up by name. Every call rereads the whole file, so later calls see records the server has
 * appended since.
 */
#pragma once
// Reads what the analytics recorder of tests/servers received (recorded.jsonl).
#include <windows.h>

#include <rapidjson/document.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TestServers.h"

namespace testservers {

// rapidjson::Document cannot be copied, so holding it by shared_ptr keeps Recorded copyable; the
// copies that waitForRecords makes share one parsed body.
struct Recorded {
    std::string path, query, body;
    std::vector<std::pair<std::string, std::string>> headers;  // in the order received
    std::shared_ptr<rapidjson::Document> json;                 // the parsed body
    bool signatureOk = false;
};

inline std::vector<Recorded> recorded() {
    std::vector<Recorded> out;
    std::istringstream lines(readFile(dir() + "recorded.jsonl"));
    std::string line;
    while (std::getline(lines, line)) {
        rapidjson::Document d;
        // A blank or cut-off line is skipped instead of ending the reading.
        if (d.Parse(line.c_str()).HasParseError() || !d.IsObject()) continue;
        Recorded r;
        r.path = d["path"].GetString();
        r.query = d["query"].GetString();
        r.body = d["body"].GetString();
        // Each header is stored as a two-element array of name and value.
        for (auto& h : d["headers"].GetArray()) r.headers.emplace_back(h[0].GetString(), h[1].GetString());
        r.json = std::make_shared<rapidjson::Document>();
        // A body that is not JSON leaves json holding a parse error; the record is still kept.
        r.json->Parse(r.body.c_str());
        // A line without "signature_ok" counts as a failed signature.
        r.signatureOk = d.HasMember("signature_ok") && d["signature_ok"].GetBool();
        out.push_back(std::move(r));
    }
    return out;
}

// Records whose path is path, waiting up to timeoutMs until there are at least count.
inline std::vector<Recorded> waitForRecords(const std::string& path, size_t count, DWORD timeoutMs) {
    // The unsigned subtraction below stays correct across the tick counter's wrap.
    DWORD start = ::GetTickCount();
    for (;;) {
        std::vector<Recorded> found;
        for (auto& r : recorded())
            if (r.path == path) found.push_back(r);
        // The result may have fewer than count records (on timeout) or more than count.
        if (found.size() >= count || ::GetTickCount() - start > timeoutMs) return found;
        ::Sleep(50);
    }
}

// Matches the name without regard to case and returns the first match in received order; an absent
// header and an empty value both give "".
inline std::string header(const Recorded& r, const std::string& name) {
    for (auto& h : r.headers)
        if (_stricmp(h.first.c_str(), name.c_str()) == 0) return h.second;
    return "";
}

}  // namespace testservers
