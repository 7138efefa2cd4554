#include "startup/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

TFontWarmUp::TFontWarmUp() : thread_([] { (void)QFontDatabase::families(); }) {}

TFontWarmUp::~TFontWarmUp()
{
    thread_.join();
}
