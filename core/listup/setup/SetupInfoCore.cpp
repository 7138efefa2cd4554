#include "listup/setup/SetupInfoCore.h"

#include "listup/adjust/AdjustParamCore.h"
#include "param/ZufParamData.h"
#include "settings/ZufIniFile.h"

TSetupInfoCore::TListing::TListing(TSetupInfoCore& page) : page_(page)
{
    if (page_.listingDepth_++ == 0)
        page_.listing_ = page_.Snapshot(page_.paramSet2_.Records);
}

TSetupInfoCore::TListing::~TListing()
{
    if (--page_.listingDepth_ == 0) {
        page_.listing_.reset();
        page_.listingFirmwareNumber_.reset();
    }
}

TRecordView TSetupInfoCore::ListingRecords() const
{
    return listing_ ? *listing_ : Snapshot(paramSet2_.Records);
}

int TSetupInfoCore::ListingFirmwareNumber(const TRecordView& records)
{
    if (!listing_)
        return records.ReadFirmwareNumber();
    if (!listingFirmwareNumber_)
        listingFirmwareNumber_ = listing_->ReadFirmwareNumber();
    return *listingFirmwareNumber_;
}

const TModelData* TSetupInfoCore::ListedModel() const
{
    if (!IsGenericModelCode(settings_.CurrentModel.ModelNumber))
        return &settings_.CurrentModel;
    return settings_.FindModel(ModelName);
}
