// A window's test seam: counts what handlers reach and call, and makes chosen calls fail or answer oddly.
#pragma once

#include "RunTimeError.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace rt {

struct ProbeCall {
    enum class What { Reach, VisibleRead, VisibleWrite };
    What what;
    uint8_t controlId;
    int16_t value = 0;   // the flag read or written
    int32_t status = 0;

    bool operator==(const ProbeCall&) const = default;
};

// The next call of one member on one control returns `status`; a negative status fails the call
// (nothing is read or written). A read may also be told which flag to give.
struct Injection {
    int32_t status = 0;
    std::optional<int16_t> value;
};

class Probe {
public:
    void startRecording() { recording_ = true; }
    const std::vector<ProbeCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

    void injectNext(uint8_t controlId, Member member, Injection injection)
    {
        pending_[{ controlId, member }] = injection;
    }

    // Used by the runtime.
    void record(ProbeCall call)
    {
        if (recording_)
            calls_.push_back(call);
    }
    std::optional<Injection> take(uint8_t controlId, Member member)
    {
        auto it = pending_.find({ controlId, member });
        if (it == pending_.end())
            return std::nullopt;
        Injection injection = it->second;
        pending_.erase(it);
        return injection;
    }

private:
    bool recording_ = false;
    std::vector<ProbeCall> calls_;
    std::map<std::pair<uint8_t, Member>, Injection> pending_;
};

}
