#include "transport/CommJob.h"

#include <array>
#include <cstddef>

namespace CommJob {

using L = TCommLink;
using D = TCommDirection;
using B = TJobBuffer;

constexpr std::array<TCommJobInfo, 27> kJobs{{
    {0, L::Serial, D::Read, nullptr, B::ParamSet1},
    {1, L::Serial, D::Write, nullptr, B::ParamSet1},
    {2, L::Serial, D::Write, nullptr, B::BootImage},
    {3, L::Serial, D::Read, nullptr, B::ErrorHistory},
    {4, L::Serial, D::Command, nullptr, B::None},
    {5, L::Serial, D::Read, nullptr, B::SpeedRipple},
    {6, L::Serial, D::Read, nullptr, B::ScanBuffer},
    {7, L::Serial, D::Write, nullptr, B::BootImage},
    {8, L::Serial, D::Command, nullptr, B::None},
    {9, L::Serial, D::Write, nullptr, B::BootImage},
    {10, L::Lan, D::Write, nullptr, B::Transfer},
    {11, L::Lan, D::Write, nullptr, B::Transfer},
    {12, L::Lan, D::Read, nullptr, B::ParamSet1},
    {13, L::Lan, D::Write, nullptr, B::ParamSet1},
    {14, L::Lan, D::Read, nullptr, B::ErrorHistory},
    {15, L::Lan, D::Write, nullptr, B::Transfer},
    {16, L::Lan, D::Read, nullptr, B::SpeedRipple},
    {17, L::None, D::None, nullptr, B::None},
    {18, L::None, D::None, nullptr, B::None},
    {19, L::Lan, D::Read, nullptr, B::ParamSet2},
    {20, L::Lan, D::Write, nullptr, B::ParamSet2},
    {21, L::Lan, D::RepeatedRead, nullptr, B::ParamSet1},
    {22, L::Lan, D::Read, nullptr, B::Transfer},
    {23, L::Lan, D::Write, nullptr, B::Transfer},
    {24, L::None, D::None, nullptr, B::None},
    {25, L::Lan, D::Read, "PnlDt", B::PanelFrame},
    {26, L::Lan, D::Write, "RmtKey", B::RemoteKey},
}};

}  // namespace CommJob

const TCommJobInfo* FindCommJob(int code)
{
    if (code < 0 || code >= static_cast<int>(CommJob::kJobs.size()))
        return nullptr;
    return &CommJob::kJobs[static_cast<size_t>(code)];
}

bool IsRunnableJob(int code, TCommLink link)
{
    const TCommJobInfo* info = FindCommJob(code);
    return info && info->link != TCommLink::None && info->link == link;
}
