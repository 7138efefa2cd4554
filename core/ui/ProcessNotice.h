// The processing notice of a host that has one (BeginProcess / EndProcess:
// the main window's processing text and busy state), held from the making
// until End() or the end of the scope, so that it is ended on every way out,
// a throw included.
#pragma once

#include <functional>
#include <utility>

class TProcessNotice {
public:
    template <typename Host>
    TProcessNotice(Host& host, int kind) : end_([&host] { host.EndProcess(); })
    {
        host.BeginProcess(kind);
    }
    ~TProcessNotice() { End(); }
    TProcessNotice(const TProcessNotice&) = delete;
    TProcessNotice& operator=(const TProcessNotice&) = delete;
    // Ends the notice now (before a box, say); later calls do nothing.
    void End()
    {
        if (end_)
            std::exchange(end_, nullptr)();
    }

private:
    std::function<void()> end_;
};
