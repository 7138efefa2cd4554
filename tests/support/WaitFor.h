// Waits for a state another thread or process brings about, polling it; the
// time-out only bounds the wait (it is generous, for a loaded machine).
#pragma once

#include <chrono>
#include <thread>

// True as soon as done() holds; false when it still does not after timeoutMs.
template <typename Done>
bool WaitFor(Done done, int timeoutMs = 20000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
