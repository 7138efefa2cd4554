#include "report/ReportParamImage.h"

#include "report/TolvLinkage.h"

int ReadReportParamImage(bool scrambled, std::vector<uint8_t>& bytes)
{
    TTolvLinkage report;
    picsv_data_struct data;
    const int result = scrambled ? report.ReadPieFile(data, bytes)
                                 : report.ReadReportText(std::string(bytes.begin(), bytes.end()), data);
    if (result == 1)
        bytes = std::move(data.bkupprm.image);
    return result;
}

int ReadPackageParamImage(std::vector<uint8_t>& bytes)
{
    TTolvLinkage report;
    rdihd_data_struct header;
    picsv_data_struct data;
    const int result = report.ReadRdiFile(header, data, bytes);
    if (result == 1)
        bytes = std::move(data.bkupprm.image);
    return result;
}
