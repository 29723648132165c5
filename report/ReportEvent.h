#pragma once
// One queued collection event and the hook that adds its extra properties. Platform-free.
#include <cstdint>
#include <functional>
#include <string>

#include <rapidjson/document.h>

// <windows.h> maps ReportEvent to the event-log call ReportEventW; this name is ours.
#ifdef ReportEvent
#undef ReportEvent
#endif

// Adds members to an event's properties object; it must not remove or reorder members.
using PropertyFiller = std::function<void(rapidjson::Value& properties, rapidjson::Document::AllocatorType& allocator)>;

struct ReportEvent {
    std::wstring name;
    // Whole seconds since 1970-01-01 UTC at the moment of reporting, times 1000.
    uint64_t time = 0;
    PropertyFiller filler;
};
