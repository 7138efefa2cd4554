#include "startup/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

#include <sched.h>

namespace FontWarmUp {

void* ReadFontList(void*)
{
    (void)QFontDatabase::families();
    return nullptr;
}

}  // namespace FontWarmUp

TFontWarmUp::TFontWarmUp()
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
    cpu_set_t others;
    const int here = sched_getcpu();
    if (here >= 0 && sched_getaffinity(0, sizeof others, &others) == 0 && CPU_ISSET(here, &others) &&
        CPU_COUNT(&others) > 1) {
        CPU_CLR(here, &others);
        (void)pthread_attr_setaffinity_np(&attributes, sizeof others, &others);
    }
    // Without the thread the list is read when the window first needs it.
    started_ = pthread_create(&thread_, &attributes, &FontWarmUp::ReadFontList, nullptr) == 0;
    pthread_attr_destroy(&attributes);
}

TFontWarmUp::~TFontWarmUp()
{
    if (started_)
        pthread_join(thread_, nullptr);
}
