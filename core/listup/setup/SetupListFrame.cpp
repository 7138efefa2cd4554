/*
 * Keeps one record snapshot for a whole listing by counting the nested TListing objects: the
 * outermost takes it, and its end drops it together with the firmware number read from it.
 */
#include "listup/setup/SetupListFrame.h"

#include "listup/DateText.h"
#include "listup/GenericModelCode.h"
#include "param/ZufParamData.h"
#include "settings/ZufIniFile.h"

TSetupListFrame::TSetupListFrame(TZUFIniFile& settings, TZUFParamData& paramSet2, uint8_t& rotaryUserTypeFlag)
    : CountSeparator(SystemCountSeparator()), settings_(settings), paramSet2_(paramSet2),
      rotaryUserTypeFlag_(rotaryUserTypeFlag)
{
}

TSetupListFrame::TListing::TListing(TSetupListFrame& page) : page_(page)
{
    if (page_.listingDepth_++ == 0)
        page_.listing_ = page_.Snapshot(page_.paramSet2_.Records);
}

TSetupListFrame::TListing::~TListing()
{
    // Both values must go together: a firmware number left behind would be handed to the next
    // listing, whose records may differ.
    if (--page_.listingDepth_ == 0) {
        page_.listing_.reset();
        page_.listingFirmwareNumber_.reset();
    }
}

TRecordView TSetupListFrame::ListingRecords() const
{
    return listing_ ? *listing_ : Snapshot(paramSet2_.Records);
}

int TSetupListFrame::ListingFirmwareNumber(const TRecordView& records)
{
    if (!listing_)
        return records.ReadFirmwareNumber();
    // The number itself may be any int, so the optional, not a special value, tells whether it was
    // read.
    if (!listingFirmwareNumber_)
        listingFirmwareNumber_ = listing_->ReadFirmwareNumber();
    return *listingFirmwareNumber_;
}

const TModelData* TSetupListFrame::ListedModel() const
{
    return ListedModelOf(settings_, ModelName);
}
