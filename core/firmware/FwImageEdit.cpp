#include "firmware/FwImageEdit.h"

#include "common/PcHelpers.h"
#include "firmware/FwImageFormat.h"


uint32_t RecordModuleId(const fwf_binary_record& record)
{
    if (record.module_id.size() < 4)
        return 0;
    return ReadBe32(record.module_id.data());
}

namespace {

void AddToChecksum(std::vector<uint8_t>& image, uint32_t delta)
{
    WriteBe32(&image[fwimage::kChecksumOffset], ReadBe32(&image[fwimage::kChecksumOffset]) + delta);
}

}  // namespace

bool AdaptImageToPrinterVariant(std::vector<uint8_t>& image, uint32_t printerModuleId)
{
    if (image.size() < fwimage::kHeaderSize)
        return false;
    const uint32_t imageId = ReadBe32(&image[fwimage::kModuleIdOffset]);
    uint8_t fH = 0;
    uint8_t fL = 0;
    uint8_t pH = 0;
    uint8_t pL = 0;
    SplitModuleIdVariant(imageId, fH, fL);
    SplitModuleIdVariant(printerModuleId, pH, pL);
    if (!((fH != 0 && pH == 0) || (fL != 0 && pL == 0)))
        return false;
    // The digits sit in whole nibbles, so each byte changes by exactly the
    // signed difference; the checksum takes the same signed change (a digit
    // raised to the printer's raises the sum).
    const int dH = int(fH) - int(pH);
    const int dL = (int(fL) - int(pL)) * 16;
    image[fwimage::kModuleIdOffset] = uint8_t(image[fwimage::kModuleIdOffset] - dH);
    image[fwimage::kModuleIdOffset + 1] = uint8_t(image[fwimage::kModuleIdOffset + 1] - dL);
    AddToChecksum(image, uint32_t(-(dH + dL)));
    return true;
}

void AdjustFirmwareImage(std::vector<uint8_t>& image)
{
    if (image.size() < fwimage::kChecksumOffset + 4 || (image[fwimage::kModuleIdOffset] & 0x80))
        return;
    image[fwimage::kModuleIdOffset] |= 0x80;
    AddToChecksum(image, 128);
}

void DropImageTrailer(std::vector<uint8_t>& image)
{
    image.resize(image.size() >= fwimage::kTrailerSize ? image.size() - fwimage::kTrailerSize : 0);
}
