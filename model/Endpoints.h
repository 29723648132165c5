#pragma once
// The hosts and analytics credentials the program was built with. Platform-free.
// Defined by exactly one endpoints library per executable (cmake/Endpoints.cmake): the
// production one, or a test build's, which points the same code at local servers.
#include <string>

struct AnalyticsPair {
    const wchar_t* measurementId;  // "G-" and 10 upper-case letters or digits
    const wchar_t* apiSecret;      // 22 URL-safe Base64 characters
};

// Index of each pair in Endpoints::analytics.
enum AnalyticsPairIndex {
    kPairTw, kPairKr, kPairVn, kPairTh, kPairRu, kPairPt, kPairJp,
    kPairId, kPairFr, kPairEs, kPairDe, kPairAr, kPairFa, kPairOther,
    kAnalyticsPairCount
};

// Hosts are bare names, optionally with ":port"; no scheme, no path.
struct Endpoints {
    const wchar_t* releaseHost;      // home-market release downloads
    const wchar_t* packageHost;      // international package downloads
    const wchar_t* gameCdnHost;      // the fixed package URL of the URL worker
    const wchar_t* measurementHost;  // measurement-protocol requests
    const wchar_t* collectionHost;   // collection uploads
    const wchar_t* licenceHost;
    const wchar_t* homeHostCn;  // plain http
    const wchar_t* homeHostTw;
    const wchar_t* homeHostIntl;
    const wchar_t* homeHostKr;
    const wchar_t* homeHostVn;
    const wchar_t* homeHostTh;
    const wchar_t* homeHostPt;
    const wchar_t* homeHostFr;
    const wchar_t* homeHostAr;
    const wchar_t* homeHostFa;
    const wchar_t* homeHostDe;
    const wchar_t* homeHostId;
    const wchar_t* homeHostRu;
    const wchar_t* homeHostJp;
    const wchar_t* homeHostEs;
    const wchar_t* socialHost;
    const wchar_t* cafeHost;
    const wchar_t* ruSocialHost;
    const wchar_t* microblogHost;
    AnalyticsPair analytics[kAnalyticsPairCount];
};

const Endpoints& buildEndpoints();
