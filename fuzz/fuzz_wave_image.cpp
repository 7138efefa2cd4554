// Waveform images: any bytes parse or fail cleanly, and a parsed record writes
// back into an image that parses to the same record. The bytes are also read
// as a grid cell's text.
#include "QuietPrompt.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "wave/DischargeWaveFormEditCore.h"
#include "wave/WaveGridModel.h"
#include "wave/WaveNumbers.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TQuietPrompt prompt;
    static TMemorySettingsStore store;
    static TZUFIniFile ini{store};

    const std::string text(reinterpret_cast<const char*>(data), size);
    uint32_t value = 0;
    TryReadHundredths(text, value);
    std::string hundredths = text;
    DecimalTextToHundredths(hundredths);
    TryReadWaveInteger(hundredths, value);

    dl_waveform_data record;
    std::string error;
    if (TDischargeWaveFormEditCore::ParseWaveImage(record, std::vector<uint8_t>(data, data + size), error)
        != WaveDone)
        return 0;
    if (record.states.size() != record.stateCount)
        std::abort();

    // An empty grid has no voltage changes: the common states are written as 0.
    TWaveGridModel grid;
    TDischargeWaveFormEditCore page{grid, ini};
    std::vector<uint8_t> image;
    if (page.BuildWaveImage(image, record, error) != WaveDone || image.size() != 32 + 32 * size_t{record.stateCount})
        std::abort();
    dl_waveform_data back;
    if (TDischargeWaveFormEditCore::ParseWaveImage(back, image, error) != WaveDone)
        std::abort();
    for (auto& s : record.states)
        s.commonState = 0;
    if (!(back == record) || page.ShowWaveData(back, error) != WaveDone)
        std::abort();
    return 0;
}
