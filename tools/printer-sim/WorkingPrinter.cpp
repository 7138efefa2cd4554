/*
 * Configures both layers: the inner printer moves its status report, the outer one keeps restart
 * modes out of the folder.
 */
#include "WorkingPrinter.h"

TWorkingPrinter::TWorkingPrinter(std::filesystem::path folder, const TFwInstallOptions& install)
    : printer_(std::move(folder))
{
    printer_.SetInstallOptions(install);
    TPrinterOptions options;
    options.moveStatusReport = true;
    printer_.SetOptions(options);
    TFunctionPrinterOptions restarts;
    restarts.restartModeInFolder = false;
    functions_.SetOptions(restarts);
}
