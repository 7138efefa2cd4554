// A monitor or logging dialog that the launcher offers from start-up but that
// is made at its first opening (TFormOnDemand). Until then it answers the
// launcher as a closed window: nothing to close, not shown.
#pragma once

#include "common/FormOnDemand.h"
#include "monitors/MonitorWindow.h"

template <class T>
class TMonitorOnDemand final : public TMonitorWindow {
public:
    explicit TMonitorOnDemand(typename TFormOnDemand<T>::TMake make) : form_(std::move(make)) {}

    T& Get() { return form_.Get(); }
    T* IfMade() const { return form_.IfMade(); }

    void StartTimer() override { Get().StartTimer(); }
    void ShowOrRaise(const QString& caption) override { Get().ShowOrRaise(caption); }
    bool IsShown() const override
    {
        const T* form = IfMade();
        return form && form->IsShown();
    }
    void CloseMonitor() override
    {
        if (T* form = IfMade())
            form->CloseMonitor();
    }

private:
    TFormOnDemand<T> form_;
};
