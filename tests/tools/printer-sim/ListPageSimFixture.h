// The printer the list pages' simulator tests talk to: the KX-4712 selected,
// its module ID, firmware versions and a parameter image with its serial
// number, plus the helpers those tests share. Each test keeps its own page
// object and says how that page receives.
#pragma once

#include "ServiceFixture.h"

#include "common/SystemTime.h"

#include <functional>
#include <string>
#include <vector>

// A text record of the given size, padded with zeros.
inline TParamRecord TextRecord(uint16_t id, const std::string& text, size_t size)
{
    std::vector<uint8_t> data(text.begin(), text.end());
    data.resize(size, 0);
    return {id, data};
}

// The pages' clock in these tests.
inline const TSystemTime kNow{2024, 3, 2, 5, 9, 7, 30, 0};

// A parameter file of the printer to open: its serial number and the firmware
// records 400, 401 and 293.
inline std::vector<uint8_t> PrinterParamFile()
{
    return ParamImage(
        {SerialRecord("XQ7C123456"), TextRecord(400, "1.14", 6), TextRecord(401, "2.00", 6), TextRecord(293, "2.10", 6)});
}

// The printer's parameter set as a report carries it: its serial number alone.
inline TZUFParamData SerialOnlySet()
{
    TZUFParamData set;
    set.Image = ParamImage({SerialRecord("XQ7C123456")});
    set.Records = {SerialRecord("XQ7C123456")};
    return set;
}

// A receive that fails: what the printer does and the boxes then shown.
struct TReceiveFailureCase {
    const char* what;
    std::function<void()> arrange;
    std::vector<std::string> boxes;
};

// A file a page opens, the boxes then shown and whether the page lists.
struct TOpenCase {
    const char* what;
    std::string path;
    std::vector<std::string> boxes;
    bool listed;
};

class ListPageSimFixture : public ServiceFixture {
protected:
    ListPageSimFixture()
    {
        Select("KX-4712");
        PutPrinter();
    }

    void PutPrinter(const TParamRecordList& records = {SerialRecord("XQ7C123456"), TextRecord(400, "1.14", 6)})
    {
        Put("OrvikModuleId", Be32Bytes(0x10001002));
        Put("inst.iq", InstIq("1.23", "0.45"));
        Put("param.prm", ParamImage(records));
    }

    // Answers the start box and runs the page's receive.
    void Receive(int answer = IDOK)
    {
        prompt.QueueAnswer(answer);
        RunReceive();
    }

    // The page's own receive step.
    virtual void RunReceive() = 0;

    // With "unknown" selected, receives from a printer whose serial number no
    // model has, going on past the model and serial checks.
    void ReceiveASerialNoModelHas()
    {
        Select("unknown");
        PutPrinter({SerialRecord("QQQ0000001")});
        prompt.QueueAnswer(IDOK);   // start
        prompt.QueueAnswer(IDOK);   // the printer differs from the selected model: go on
        prompt.QueueAnswer(IDYES);  // the serial matches no model: go on
        RunReceive();
    }

    // Writes a file into the test folder and gives its path.
    std::string File(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        WriteBytes(dir / name, bytes);
        return (dir / name).string();
    }
};
