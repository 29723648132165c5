#pragma once
// The model's measurement-protocol channel: one request per event, queued to its own worker
// or sent at once on the calling thread. Created and destroyed with the model.
#include <memory>
#include <string>

class MeasurementClient {
public:
    static constexpr size_t kMaxPending = 100;

    MeasurementClient();
    // Stops the worker. A post still running after a bounded wait finishes on its own: the
    // worker keeps only shared state alive, never this object.
    ~MeasurementClient();
    MeasurementClient(const MeasurementClient&) = delete;
    MeasurementClient& operator=(const MeasurementClient&) = delete;

    // Model set-up: the "host[:port]" of the endpoint and the variant's id and secret.
    void setEndpoint(const std::wstring& host, const std::wstring& measurementId, const std::wstring& apiSecret);
    // The device identity, computed on first need (and again while it is empty).
    std::wstring clientId();
    // Any thread: queues one event; dropped while 100 are pending or once disabled.
    void report(const std::wstring& name, const std::wstring& label);
    // Any thread: sends one event before returning, unless disabled.
    void reportNow(const std::wstring& name, const std::wstring& label);
    // Teardown: nothing is sent afterwards.
    void disable();
    // Events queued and not yet taken by the worker.
    size_t pending() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};
