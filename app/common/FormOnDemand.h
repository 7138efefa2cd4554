// A form that is made the first time it is needed and then lives as long as
// its holder: a form that is not shown at start costs the start nothing. Its
// constructor still builds its controls and sets its texts, only later: on the
// first Get(), which the code that shows it calls. IfMade() tells whether it
// exists yet, for work that only matters to a form already made.
#pragma once

#include <functional>
#include <memory>
#include <utility>

template <class T>
class TFormOnDemand {
public:
    using TMake = std::function<std::unique_ptr<T>()>;

    explicit TFormOnDemand(TMake make) : make_(std::move(make)) {}

    T& Get()
    {
        if (!form_)
            form_ = make_();
        return *form_;
    }
    T* IfMade() const { return form_.get(); }

private:
    TMake make_;
    std::unique_ptr<T> form_;
};
